// Camera SDK utility library.
namespace Vantix {
const char* utilityLibraryVersion()
{
    return "1.0.0";
}
} // namespace Vantix
