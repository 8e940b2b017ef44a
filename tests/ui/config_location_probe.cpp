// A program for config_location_test: waits for a line on its input, so that the test can replace its
// executable meanwhile, then prints where it would keep its settings.
#include "ui/config_location.h"

#include <iostream>
#include <string>

int main()
{
    std::string line;
    std::getline(std::cin, line);
    std::cout << ConfigFileName() << std::endl;
    return 0;
}
