/*
 * Lets answerCommandLine settle the run first; any status, even 0, skips runApplication.
 */
#include "app/application.hpp"
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    if (const std::optional<int> status = quantera::answerCommandLine(argc, argv)) {
        return *status;
    }
    return quantera::runApplication(argc, argv);
}
