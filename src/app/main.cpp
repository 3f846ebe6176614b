#include <cstdio>

int main() {
  std::puts("quorlin");
  return 0;
}
