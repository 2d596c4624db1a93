/*
 * Carries out the script commands that speak to the player. ExecDialogueCommand first handles the
 * commands that work alike everywhere, then gives the rest to the open conversation if there is
 * one, or else to the map's handler in Game mode. Lists of choices take a different path in each:
 * a conversation gets every row as it comes, while on the map the rows gather in the run context
 * until ShowObjectList queues them.
 */
#include <memory>
#include <string>

#include "data/script/command_call.h"
#include "script/commands/world_commands.h"
#include "script/script_scope.h"
#include "world/roles/script_services.h"
#include "world/world_context.h"

namespace {

void Ask(const ScriptScope& scope, std::string_view question, QuestionButtons buttons) {
  scope.output.QueueQuestion(scope.world.scripts.ExpandTextMacros(question), buttons);
}

void ExecOnMap(const ScriptScope& scope, const CommandCall& call) {
  std::shared_ptr<ChoiceList>& list = scope.state.context.choiceList;
  switch (call.opcode) {
    case Opcode::QuestionYesNo: return Ask(scope, call.Text(0), QuestionButtons::YesNo);
    case Opcode::QuestionOkCancel: return Ask(scope, call.Text(0), QuestionButtons::OkCancel);
    case Opcode::CreateObjectList:
      // Makes a new list instead of emptying the old one, so any other holder of the old pointer
      // keeps its rows.
      list = std::make_shared<ChoiceList>(ChoiceList{std::string(call.Text(0))});
      return;
    case Opcode::AddObjectToList:
      // Rows that come before a CreateObjectList are dropped, as there is no list to hold them.
      if (list) list->rows.push_back({std::string(call.Text(0)), std::string(call.Text(1))});
      return;
    case Opcode::ShowObjectList:
      // The context keeps its pointer after this, which is how ChoiceResult knows that this
      // context has made a list.
      if (list) scope.output.QueueChoice(list);
      return;
    default: return;
  }
}

void ExecInConversation(ConversationOutput& conversation, const CommandCall& call) {
  switch (call.opcode) {
    case Opcode::CreateObjectList: return conversation.OpenChoice(call.Text(0));
    case Opcode::AddObjectToList: return conversation.AddChoice(call.Text(0), call.Text(1));
    case Opcode::Goodbye: return conversation.Goodbye();
    case Opcode::GoNext: return conversation.GoNext();
    case Opcode::GoFirst: return conversation.GoFirst();
    default: return;
  }
}

// On the map, the result of an earlier context's list does not count.
std::string_view ChoiceResult(const ScriptState& state) {
  const RunContext& context = state.context;
  // In Game mode the result counts as soon as this context has created a list, shown or not.
  const bool counts = context.mode == OutputMode::Conversation ||
                      (context.mode == OutputMode::Game && context.choiceList);
  return counts ? std::string_view(state.choiceResult) : "";
}

}  // namespace

void ExecDialogueCommand(const ScriptScope& scope, CommandCall& call) {
  switch (call.opcode) {
    case Opcode::Message: return scope.messages.ShowMessage(call.Text(0), MessageStyle::Plain);
    case Opcode::Answer: return call.Return(scope.state.context.answer);
    case Opcode::GetObjectListResult: return call.ReturnText(ChoiceResult(scope.state));
    case Opcode::TalkNpc: return scope.output.QueueTalk(call.Text(0));
    case Opcode::PlayScene: return scope.output.QueueScene(call.Text(0));
    case Opcode::PlayCard:  // Duels begin only at a person's service button.
      return;
    default:
      // An open conversation goes before the mode. Without one, a mode other than Game leaves the
      // command without effect.
      if (scope.conversation) return ExecInConversation(*scope.conversation, call);
      if (scope.state.context.mode == OutputMode::Game) ExecOnMap(scope, call);
  }
}
