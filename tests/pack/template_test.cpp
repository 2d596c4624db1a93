/*
 * Checks the expressions in braces by themselves, then the expansion of whole drawings built on
 * them. Drawings are written to the test's folder, loaded through a new library and expanded at 20
 * by 10, and the text inside the outer svg element is compared.
 */
#include "pack/expression/expression.h"
#include "pack/svg/template_expander.h"
#include "scratch_content.h"

namespace pack {
namespace {

using testing::HasSubstr;

TEST(PackExpressionTest, WorksOutNumbersTextsAndColours) {
  Scope scope;
  scope.Set("n", "4");
  scope.Set("pose", "walk");
  // Division keeps four decimals, and a remainder takes the sign of the divisor: -1 % 4 is 3.
  // Sides that are not needed are not worked out, so neither unknown nor 1/0 fails. Angles are in
  // degrees. Items count from 0 and wrap round, so item 4 of three is b.
  const std::pair<const char*, const char*> cases[] = {
      {"{1 + 2*n - 3 - 1}", "5"},
      {"{-n/3}px {-1 % n}", "-1.3333px 3"},
      {"{pose == 'walk' && n >= 4.0 ? 'go' : unknown}", "go"},
      {"{n == 4 || 1/0}", "1"},
      {"{mix(#000, #ff8000, 0.5)} {round(10*sin(30))}", "#804000 5"},
      {"{item('a b c', n)} {{", "b {"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Substitute(text, scope, {}), value);
}

class PackTemplateTest : public ScratchContentTest {
 protected:
  std::string Expand(const std::string& body, const Scope::Values& arguments = {}) const {
    Put("main.svg", "<svg>" + body + "</svg>");
    DrawingLibrary library(folder);
    const std::string svg = ExpandTemplate(library.Get("main.svg", {}), arguments, 20, 10);
    const size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind('<') - start);
  }
};

TEST_F(PackTemplateTest, ExpandsParametersLoopsAndConditions) {
  // The argument 3 overrides the default of last, and step is 20 / 2. The loop then gives a, b, 2
  // * 10 and 3 * 10.
  EXPECT_EQ(Expand(R"(<param last="1" step="{width/2}"/><for i="0..{last}">
      <if test="i < 1">a<else test="i < 2"/>b<else/>{i*step}</if></for>)",
                   {{"last", "3"}}),
            "ab2030");
}

TEST_F(PackTemplateTest, PartsSeeTheirOwnFileAndContentSeesTheCaller) {
  Put("parts.svg", R"(<svg><let ink="black"/><filter/>
      <define name="Box" size="1">{ink}{size}<content/></define></svg>)");
  Put("leaf.svg", R"(<svg><import file="parts.svg"/><param n="0"/><Box size="{n}"/></svg>)");
  // Box prints the ink of its own file and its default size, black1, while its content prints the
  // caller's red9. Both drawings import parts.svg, yet its filter appears once.
  EXPECT_EQ(Expand(R"x(<import file="parts.svg"/><let ink="red" size="9"/>
      <Box>{ink}{size}</Box><include file="leaf.svg" n="5" transform="scale(2)"/>)x"),
            R"x(<defs><filter></filter></defs>black1red9<g transform="scale(2)">black5</g>)x");
}

TEST_F(PackTemplateTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<g x=\"{nope}\"/>", "main.svg:2: unknown name 'nope'"},
      {"\n\n<Nope/>", "main.svg:3: unknown part 'Nope'"},
      {"<define name=\"A\"/><A b=\"1\"/>", "A has no parameter 'b'"},
      {"<define name=\"A\"><A/></define><A/>", "the calls never end"},
      {"<import file=\"main.svg\"/>", "ends up using itself"},
      {"<include file=\"lost.svg\"/>", "there is no drawing 'lost.svg'"},
      {"<g>\n", "main.svg:2: <g> of line 1 is not closed"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT(ErrorOf([&] { Expand(mistake.first); }), HasSubstr(mistake.second));
  }
}

}  // namespace
}  // namespace pack
