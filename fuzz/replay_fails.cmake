# Runs a replay that is meant to fail, with a fault planted in what it is given, and passes only
# where it fails as that fault makes it fail: with its status and its words. So a replay that
# crashed for another reason, or was never built, fails this test too.
# usage: cmake -DREPLAY=PROGRAM -DUNCOUNTED=PROGRAM -DUNDECLARED=PROGRAM -DFAULT=KIND
#          -DFOLDER=FOLDER -P replay_fails.cmake
#   REPLAY is the stand-in that counts its play, UNCOUNTED the one that is declared to play and
#   counts nothing, UNDECLARED the one that counts and is not declared to play; KIND is
#   failed-check, missing-path, not-a-file, no-input, no-play, no-count or undeclared; FOLDER is
#   emptied and holds the inputs.

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/inputs)

# Runs the replay on the paths given and fails this test unless it ended with `status` and its
# output holds every pattern after it. The output is left in `out`. A replay that waits is stopped
# long before the test's own time is up.
function(expect_replay paths status)
  execute_process(COMMAND ${REPLAY} ${paths} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out TIMEOUT 30)
  set(out "${out}" PARENT_SCOPE)
  # A process that ran inputs prints its count of play once, at its end, however many it ran.
  string(REGEX MATCHALL "inputs reached play" counts "${out}")
  list(LENGTH counts printed)
  if(printed GREATER 1)
    message(FATAL_ERROR "${REPLAY} printed its count of play ${printed} times:\n${out}")
  endif()
  if(NOT result STREQUAL status)
    message(FATAL_ERROR "${REPLAY} ended with \"${result}\", not \"${status}\":\n${out}")
  endif()
  foreach(pattern ${ARGN})
    if(NOT out MATCHES "${pattern}")
      message(FATAL_ERROR "${REPLAY} said nothing that matches \"${pattern}\":\n${out}")
    endif()
  endforeach()
endfunction()

if(FAULT STREQUAL "failed-check")
  # The replay ends at the check, with an abort that libFuzzer too takes for a finding, and goes on
  # to no other input.
  file(WRITE ${FOLDER}/inputs/planted "fail a check")
  file(WRITE ${FOLDER}/inputs/played "play")
  set(said "planted_faults.cpp:[0-9]+: a check failed\nFailed\n")
  string(APPEND said "the check planted in the input failed\ninput: [^\n]*/planted\n")
  expect_replay(${FOLDER}/inputs "Subprocess aborted" "${said}")
  if(out MATCHES "replayed")
    message(FATAL_ERROR "The replay went on after a failed check:\n${out}")
  endif()
elseif(FAULT STREQUAL "missing-path")
  # Beside a folder whose input plays, so that only the missing path can fail the replay.
  file(WRITE ${FOLDER}/inputs/played "play")
  expect_replay("${FOLDER}/inputs;${FOLDER}/missing" 1 "/missing is not there\n"
                "replayed 1 inputs\n" "1 inputs reached play\n")
elseif(FAULT STREQUAL "not-a-file")
  # A FIFO would hold a replay that opened it for ever, given or in a folder; a device is no input
  # either. Each is named as what it is, and the input beside it is still replayed.
  file(WRITE ${FOLDER}/inputs/played "play")
  file(MAKE_DIRECTORY ${FOLDER}/given)
  execute_process(COMMAND mkfifo ${FOLDER}/inputs/fifo ${FOLDER}/given/fifo
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "No FIFO could be made in ${FOLDER}.")
  endif()
  set(played ${FOLDER}/inputs/played)
  expect_replay("${FOLDER}/given/fifo;${played}" 1 "replayed 1 inputs\n" "1 inputs reached play\n"
                "/given/fifo is a FIFO, not a file or a folder\n")
  expect_replay("${FOLDER}/inputs;${played}" 1 "replayed 2 inputs\n" "2 inputs reached play\n"
                "/inputs/fifo is a FIFO, not a file or a folder\n")
  expect_replay("/dev/null;${played}" 1 "replayed 1 inputs\n" "1 inputs reached play\n"
                "/dev/null is a character device, not a file or a folder\n")
elseif(FAULT STREQUAL "no-input")
  # A process that ran no input, as libFuzzer's parent of -jobs runs none, prints no count.
  expect_replay(${FOLDER}/inputs 1 "replayed 0 inputs\n" "no input was replayed\n")
  if(out MATCHES "reached play")
    message(FATAL_ERROR "A replay of no input printed a count of play:\n${out}")
  endif()
elseif(FAULT STREQUAL "no-play")
  file(WRITE ${FOLDER}/inputs/refused "stop before play")
  expect_replay(${FOLDER}/inputs 1 "replayed 1 inputs\n" "0 inputs reached play\n"
                "no input reached play\n")
  if(out MATCHES "PlayCount")
    message(FATAL_ERROR "A target that counts was said to count nothing:\n${out}")
  endif()
  file(WRITE ${FOLDER}/inputs/played "play")
  expect_replay(${FOLDER}/inputs 0 "replayed 2 inputs\n" "1 inputs reached play\n")
elseif(FAULT STREQUAL "no-count")
  # Declared to play, with every input played and none counted: the replay takes it for what it
  # is, a target of which nothing is known to play.
  set(REPLAY ${UNCOUNTED})
  file(WRITE ${FOLDER}/inputs/played "play")
  expect_replay(${FOLDER}/inputs 1 "replayed 1 inputs\n" "0 inputs reached play\n"
                "the target is declared to play, but it makes no PlayCount\n"
                "no input reached play\n")
elseif(FAULT STREQUAL "undeclared")
  # Counted, but left out of the targets that play: it would pass again once its count is
  # removed, so it ends before its first input.
  set(REPLAY ${UNDECLARED})
  file(WRITE ${FOLDER}/inputs/played "play")
  expect_replay(${FOLDER}/inputs 1
                "the target makes a PlayCount, but it is not declared to play\n")
  if(out MATCHES "replayed")
    message(FATAL_ERROR "A target that counts undeclared replayed its inputs:\n${out}")
  endif()
else()
  message(FATAL_ERROR "No fault is called \"${FAULT}\".")
endif()
