/*
 * Checks the decisions made before a file is opened, in the order a caller meets them.
 * confirmStepFor turns the file's existence and the access mode into a step, confirmQuestion words
 * the question for the two asking steps, and confirmationOf combines step, mode and answer into
 * whether to go ahead and in which mode. The functions are called with plain values and no file is
 * touched, so the paths in the questions need not exist.
 */
#include "core/confirm_file.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>

namespace quantera {
namespace {

using named_rows::PrintTo;

// The using-declaration above puts PrintTo into the namespace of the row types, where GoogleTest's
// argument-dependent lookup can find it. A using-directive would not do, because that lookup
// ignores directives.
struct StepCase {
    std::string name;
    bool fileExists;
    AccessMode mode;
    ConfirmStep expected;
};

class ConfirmStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ConfirmStepTest, AsksOnlyWhereTheFileOrItsAbsenceMatters) {
    EXPECT_EQ(confirmStepFor(GetParam().fileExists, GetParam().mode), GetParam().expected);
}

// Pairs both values of fileExists with the five modes. An existing file raises a question only for
// Output, which would overwrite it. A missing file is no obstacle to Output or Append, leads to an
// offer to create it for Input, and stops Random and Binary without a question. A new mode needs
// two rows here, one for each value of fileExists.
INSTANTIATE_TEST_SUITE_P(
    EveryModeWithAndWithoutTheFile, ConfirmStepTest,
    testing::Values(StepCase{"ExistingForOutput", true, AccessMode::Output,
                             ConfirmStep::AskOverwrite},
                    StepCase{"ExistingForInput", true, AccessMode::Input, ConfirmStep::GoAhead},
                    StepCase{"ExistingForAppend", true, AccessMode::Append, ConfirmStep::GoAhead},
                    StepCase{"ExistingForRandom", true, AccessMode::Random, ConfirmStep::GoAhead},
                    StepCase{"ExistingForBinary", true, AccessMode::Binary, ConfirmStep::GoAhead},
                    StepCase{"MissingForOutput", false, AccessMode::Output, ConfirmStep::GoAhead},
                    StepCase{"MissingForInput", false, AccessMode::Input, ConfirmStep::AskCreate},
                    StepCase{"MissingForAppend", false, AccessMode::Append, ConfirmStep::GoAhead},
                    StepCase{"MissingForRandom", false, AccessMode::Random, ConfirmStep::Stop},
                    StepCase{"MissingForBinary", false, AccessMode::Binary, ConfirmStep::Stop}),
    NameOf);

// One reply to one step. The mode is both an input and part of the expected Confirmation, since a
// reply can change the mode as well as decide whether to go on.
struct AnswerCase {
    std::string name;
    ConfirmStep step;
    AccessMode mode;
    // True for OK and false for Cancel. For GoAhead and Stop, where nothing was asked, the value
    // must have no effect.
    bool answeredOk;
    Confirmation expected;
};

class ConfirmationTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConfirmationTest, GoesAheadOnOkAndCreatesOnOkToTheCreateQuestion) {
    const AnswerCase& row = GetParam();
    EXPECT_EQ(confirmationOf(row.step, row.mode, row.answeredOk), row.expected);
}

// AskCreate answered with OK is the one row that changes the mode: Input comes back as Output,
// because a file that does not exist yet has nothing to read. Cancel leaves the mode as it was.
// The GoAhead row passes false and the Stop row passes true, the answers that would give the
// opposite result if confirmationOf looked at them.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmationTest,
                         testing::Values(AnswerCase{"OverwriteOk",
                                                    ConfirmStep::AskOverwrite,
                                                    AccessMode::Output,
                                                    true,
                                                    {true, AccessMode::Output}},
                                         AnswerCase{"OverwriteCancel",
                                                    ConfirmStep::AskOverwrite,
                                                    AccessMode::Output,
                                                    false,
                                                    {false, AccessMode::Output}},
                                         AnswerCase{"CreateOkTurnsInputIntoOutput",
                                                    ConfirmStep::AskCreate,
                                                    AccessMode::Input,
                                                    true,
                                                    {true, AccessMode::Output}},
                                         AnswerCase{"CreateCancelKeepsInput",
                                                    ConfirmStep::AskCreate,
                                                    AccessMode::Input,
                                                    false,
                                                    {false, AccessMode::Input}},
                                         AnswerCase{"NoQuestionGoesAhead",
                                                    ConfirmStep::GoAhead,
                                                    AccessMode::Append,
                                                    false,
                                                    {true, AccessMode::Append}},
                                         AnswerCase{"MissingRandomFileStops",
                                                    ConfirmStep::Stop,
                                                    AccessMode::Random,
                                                    true,
                                                    {false, AccessMode::Random}}),
                         NameOf);

// The path must appear unchanged inside the sentence. The comparison covers the line ends too:
// this text closes with CR LF.
TEST(ConfirmQuestion, OverwriteNamesTheFile) {
    EXPECT_EQ(confirmQuestion(ConfirmStep::AskOverwrite, "/data/a.txt"),
              "The file /data/a.txt already exists on disk.\r\n"
              "Choose OK to overwrite the file, Cancel to stop.\r\n");
}

// Unlike the overwrite question, this one has an empty line before the choices and no line end
// after the last sentence, so the two texts cannot share one ending.
TEST(ConfirmQuestion, CreateNamesTheFile) {
    EXPECT_EQ(confirmQuestion(ConfirmStep::AskCreate, "/data/b.txt"),
              "The file /data/b.txt doesn't exist.\r\n"
              "Would you like to create and edit it?\r\n\r\n"
              "Choose OK to create the file, Cancel to stop.");
}

TEST(ConfirmTitle, IsFileMessage) {
    EXPECT_EQ(ConfirmTitle, "File Message");
}

} // namespace
} // namespace quantera
