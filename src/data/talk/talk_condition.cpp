/*
 * Compares a tested number with a condition's value, and reads or writes the condition.
 */
#include "data/talk/talk_condition.h"

#include "data/talk/talk_streams.h"

// `tested` stands on the left: with Greater and a value of 10, 11 passes and 10 does not.
bool STalkCondition::Compare(int32_t tested) const {
  switch (comparison) {
    case TalkComparison::Equal: return tested == value;
    case TalkComparison::NotEqual: return tested != value;
    case TalkComparison::Greater: return tested > value;
    case TalkComparison::GreaterEqual: return tested >= value;
    case TalkComparison::Less: return tested < value;
    case TalkComparison::LessEqual: return tested <= value;
  }
  // Reached when the comparison, which is read as a plain byte, is none of the six.
  return false;
}

void STalkCondition::Serialize(SStream& stream) {
  stream.Tag(TalkTag::Condition);
  stream.String(text);
  stream.Value16s(value);
  stream.Value8s(kind);
  stream.Value8(comparison);
  stream.Value8(parameter);
}
