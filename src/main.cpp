#include "app/application.hpp"

int main(int argc, char** argv) {
    return quantera::runApplication(argc, argv);
}
