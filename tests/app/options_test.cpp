/*
 * Checks that command-line arguments and the environment together give launch options, a help or
 * version request, or an error. The parser returns a variant, and std::get throws when it holds
 * another alternative, so a wrong kind of result fails the test as surely as a wrong value.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::HasSubstr;

CommandLine Parse(const std::vector<std::string_view>& arguments, const char* xdgDataHome = "") {
  return ParseCommandLine(arguments, {"/opt/game/bin", xdgDataHome, "/home/me", "../share/game"});
}

TEST(OptionsTest, DefaultsFollowTheEnvironment) {
  const auto options = std::get<LaunchOptions>(Parse({}));
  EXPECT_EQ(options.device.name, "tall");
  EXPECT_EQ(options.folders.data, "/opt/game/bin/data");
  // The relative "../share/game" is resolved against "/opt/game/bin", which gives
  // "/opt/game/share/game". ElementsAre also fixes the order, with the program's own data folder
  // first.
  EXPECT_THAT(options.dataFolders,
              testing::ElementsAre("/opt/game/bin/data", "/opt/game/share/game"));
  EXPECT_EQ(options.folders.home, "/home/me/.local/share/valdrune");
  EXPECT_TRUE(options.folders.cards.empty());
  EXPECT_EQ(std::get<LaunchOptions>(Parse({}, "/xdg")).folders.home, "/xdg/valdrune");
  // A relative XDG_DATA_HOME counts as unset, so the home falls back to the one under /home/me.
  EXPECT_EQ(std::get<LaunchOptions>(Parse({}, "xdg")).folders.home,
            "/home/me/.local/share/valdrune");
  const LaunchEnvironment noHome{"/opt/game", "", "", ""};
  EXPECT_EQ(std::get<OptionError>(ParseCommandLine({}, noHome)).message,
            "HOME is not set, so --home is needed");
  // The same bare environment is no error once --home names the folder.
  const std::string_view home[] = {"--home", "h"};
  EXPECT_EQ(std::get<LaunchOptions>(ParseCommandLine(home, noHome)).folders.home, "h");
}

// The usage names the default home as the cases above find it.
TEST(OptionsTest, UsageNamesTheDefaultHome) {
  EXPECT_THAT(UsageText(), HasSubstr("(default: $XDG_DATA_HOME/valdrune\n"
                                     "                 where that is absolute, else "
                                     "~/.local/share/valdrune)\n"));
}

TEST(OptionsTest, ValuesFollowOrAreJoined) {
  const auto options = std::get<LaunchOptions>(
      Parse({"--device", "small", "--data=d", "--home", "h=1", "--card", "c"}));
  EXPECT_EQ(options.device.name, "small");
  EXPECT_EQ(options.folders.data, "d");
  // A value given as its own argument is kept whole, so its "=" splits nothing, unlike the one in
  // "--data=d".
  EXPECT_EQ(options.folders.home, "h=1");
  EXPECT_EQ(options.folders.cards.at(0).root, "c");
  // The folder named is the only one: the game tells what it finds there.
  EXPECT_TRUE(options.dataFolders.empty());
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse({"--help"})));
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(Parse({"--version"})));
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(Parse({"--home", "h", "--version"})));
}

TEST(OptionsTest, MistakesAreNamed) {
  EXPECT_EQ(std::get<OptionError>(Parse({"--fast"})).message, "unknown option '--fast'");
  EXPECT_EQ(std::get<OptionError>(Parse({"--device", "x"})).message, "unknown device 'x'");
  EXPECT_EQ(std::get<OptionError>(Parse({"--device"})).message, "--device needs a value");
  // --version takes no value, and the message names only what stands before the "=".
  EXPECT_EQ(std::get<OptionError>(Parse({"--version=1"})).message, "unknown option '--version'");
}

}  // namespace
