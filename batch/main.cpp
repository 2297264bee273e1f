#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return parlavo::RunBatchCommand(arguments, std::cin, std::cout, std::cerr);
}
