// Placeholder until the window and renderer arrive.
namespace engine::sdl {
int BackendVersion() { return 1; }
}
