#include <cstdio>
int main() { std::puts("puzzle"); return 0; }
