// A program of one's own that uses libparlavo: translates its arguments
// from Spanish to English with the dictionary named first.
//   translate-text index Hola, mundo.
#include <parlavo/parlavo.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Usage: translate-text INDEX WORD...\n";
    return 2;
  }
  std::string text = argv[2];
  for (int i = 3; i < argc; ++i) text += std::string(" ") + argv[i];
  try {
    const parlavo::api::Dictionary dictionary(argv[1]);
    const parlavo::api::Translation translation = dictionary.Translate(text);
    std::cout << translation.text << "\n";
    std::cerr << translation.statistics.WordCount() << " words, " << translation.statistics.Accuracy() << "% found\n";
  } catch (const parlavo::api::Error& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
