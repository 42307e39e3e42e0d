// The desktop program lisa-john.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("lisa-john: not built yet");
    return 0;
}
