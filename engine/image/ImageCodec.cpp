/*
 * Converts between PNG or JPEG bytes and RGBA pixels in memory, using libpng and TurboJPEG.
 * Decoding picks the library from the leading bytes, reads the header, checks the declared size
 * against the limits and only then creates the pixel buffer. Encoding first checks that the buffer
 * matches its stated size, since the C libraries read it through a bare pointer. Library handles
 * and buffers belong to small cleanup objects in the C++ callers, so they are released on a throw
 * as well as on success. Unreadable picture data is reported as ImageFormatException, while a
 * codec that cannot start gives a plain Exception.
 */
#include "engine/image/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

// Decoded pictures are a few megabytes each and come and go with every level. By default the C
// library hands the freed top of the heap back to the system and faults fresh pages in for the
// next picture, which costs about as much as the decode itself; keep up to 64 MB for reuse and
// serve pictures below 32 MB from the heap.
#if defined(__GLIBC__)
const bool s_pictureHeapKept = [] {
    // Setting these values also turns off glibc's own adjustment of the mmap threshold, so the
    // limits stay put while the program runs. The settings hold for the whole process, not just
    // for pictures.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return true;
}();
#endif

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Needs four readable bytes at p. Each shifted byte is widened to unsigned 32 bits first, so a
// high top byte cannot shift into the sign of an int. The bytes 00 00 01 00 give 256.
std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The encoders hand over a pointer and a width and height, never the buffer's length, so a short
// buffer would be read past its end. The cast comes first so that the whole product is computed in
// size_t.
void CheckPixels(const PixelImage& image) {
    if (image.Empty()) throw ArgumentException("The picture has no pixels.", "image");
    if (image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height * 4)
        throw ArgumentException("The pixel buffer does not match the picture's size.", "image");
}

// ---- libpng ----
// libpng reports errors by longjmp. Everything between setjmp and the libpng calls below is plain
// C: no object with a destructor lives in these frames, and all state sits in the structs, which
// the callers (C++) own and clean up.

struct PngReadState {
    // Both pointers stay null until libpng creates the objects, and PngReadCleanup relies on that
    // to know what there is to destroy.
    png_structp png = nullptr;
    png_infop info = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // Never exceeds size: PngReadBytes moves it only after checking what is left.
    std::size_t position = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Bytes in one row after the transforms, not as stored in the file.
    std::size_t rowBytes = 0;
    int passes = 1;
    char error[256] = {};
};

// Everything one PNG encode needs, with the output buffer included so that it survives a longjmp
// and is freed by PngWriteCleanup.
struct PngWriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const std::uint8_t* pixels = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool opaque = false;
    std::uint8_t* out = nullptr;  // malloc'd, so growing it can never throw through libpng
    std::size_t outSize = 0;
    std::size_t outCapacity = 0;
    char error[256] = {};
};

// The error pointer is the state's own 256-byte buffer, given when the png struct was created, so
// the bound here must match that array. The message is copied before the jump, which lands in the
// latest setjmp on this png struct; this function never returns to libpng.
void PngOnError(png_structp png, png_const_charp message) {
    char* error = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(error, 256, "%s", message ? message : "unknown libpng error");
    png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on; only errors stop it.
void PngOnWarning(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids a sum that could overflow. png_error does not return,
    // so the copy below runs only when the data is there.
    if (length > state->size - state->position) png_error(png, "unexpected end of data (the file is truncated)");
    std::memcpy(out, state->data + state->position, length);
    state->position += length;
}

void PngWriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
    if (length > state->outCapacity - state->outSize) {
        // Starts at 64 KB and doubles until the new data fits. With 60,000 of 65,536 bytes used, a
        // write of 8,192 finds 5,536 free and grows the buffer to 131,072.
        std::size_t capacity = state->outCapacity ? state->outCapacity : 64 * 1024;
        while (capacity - state->outSize < length) capacity *= 2;
        // The result is held apart from state->out: when realloc fails the old block is still
        // valid, and the cleanup must be able to free it.
        auto* grown = static_cast<std::uint8_t*>(std::realloc(state->out, capacity));
        if (!grown) png_error(png, "out of memory");
        state->out = grown;
        state->outCapacity = capacity;
    }
    std::memcpy(state->out + state->outSize, data, length);
    state->outSize += length;
}

// Nothing to flush, as the output goes to memory.
void PngFlush(png_structp) {}

// Reads up to the first pixel row and sets the transforms to RGBA8. Returns false with
// state->error filled on failure.
bool PngBeginRead(PngReadState* state) {
    // The state's error buffer and the two callbacks are tied to the png struct here. On a false
    // return the objects made so far stay in the state for the caller's cleanup.
    state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state->error, PngOnError, PngOnWarning);
    if (!state->png) {
        std::snprintf(state->error, sizeof state->error, "could not start the PNG reader");
        return false;
    }
    state->info = png_create_info_struct(state->png);
    if (!state->info) {
        std::snprintf(state->error, sizeof state->error, "could not start the PNG reader");
        return false;
    }
    // Returns 0 when first reached. An error in a libpng call below comes back here with 1, and
    // the function reports failure with the message already in state->error.
    if (setjmp(png_jmpbuf(state->png))) return false;

    png_set_read_fn(state->png, state, PngReadBytes);
    png_read_info(state->png, state->info);
    state->width = png_get_image_width(state->png, state->info);
    state->height = png_get_image_height(state->png, state->info);
    png_byte colorType = png_get_color_type(state->png, state->info);
    png_byte bitDepth = png_get_bit_depth(state->png, state->info);

    // The steps from here bring every colour type to four 8-bit channels: 16-bit samples are
    // scaled down, palettes and small grey depths are expanded, transparency entries become an
    // alpha channel, and grey becomes RGB.
    if (bitDepth == 16) png_set_scale_16(state->png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(state->png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(state->png);
    if (png_get_valid(state->png, state->info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(state->png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(state->png);
    // Adds an opaque fourth byte to rows without alpha; rows that already have an alpha channel
    // keep theirs.
    png_set_filler(state->png, 0xFF, PNG_FILLER_AFTER);
    // Gives 7 passes for an interlaced picture and 1 otherwise. It has to be asked before
    // png_read_update_info, which fixes the transforms.
    state->passes = png_set_interlace_handling(state->png);
    png_read_update_info(state->png, state->info);
    // Read after the update, so it describes the converted rows: a picture 100 pixels wide should
    // give 400.
    state->rowBytes = png_get_rowbytes(state->png, state->info);
    return true;
}

// Reads every row into `pixels` (height * rowBytes) and the chunks after them, so a damaged or
// missing end of file is noticed too.
bool PngFinishRead(PngReadState* state, std::uint8_t* pixels) {
    // A new jump target is needed, since the one set in PngBeginRead belongs to a call that has
    // returned, and jumping there would be undefined.
    if (setjmp(png_jmpbuf(state->png))) return false;
    // Each pass of an interlaced picture visits the same rows and fills in more of their pixels,
    // so the buffer must keep its contents between passes.
    for (int pass = 0; pass < state->passes; ++pass)
        for (std::uint32_t y = 0; y < state->height; ++y)
            png_read_row(state->png, pixels + y * state->rowBytes, nullptr);
    png_read_end(state->png, nullptr);
    return true;
}

// Writes the whole PNG into state->out through PngWriteBytes. On failure the partial output and
// the libpng objects remain in the state for the caller's cleanup.
bool PngEncodeRows(PngWriteState* state) {
    state->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state->error, PngOnError, PngOnWarning);
    if (!state->png) {
        std::snprintf(state->error, sizeof state->error, "could not start the PNG writer");
        return false;
    }
    state->info = png_create_info_struct(state->png);
    if (!state->info) {
        std::snprintf(state->error, sizeof state->error, "could not start the PNG writer");
        return false;
    }
    if (setjmp(png_jmpbuf(state->png))) return false;

    png_set_write_fn(state->png, state, PngWriteBytes, PngFlush);
    // An opaque picture is stored as RGB, which takes a quarter off the data before compression.
    // The depth is 8 bits a channel in both cases.
    png_set_IHDR(state->png, state->info, state->width, state->height, 8,
                 state->opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state->png, state->info);
    // The rows stay RGBA in memory; for an opaque picture libpng drops the fourth byte.
    if (state->opaque) png_set_filler(state->png, 0, PNG_FILLER_AFTER);
    for (std::uint32_t y = 0; y < state->height; ++y)
        png_write_row(state->png, state->pixels + static_cast<std::size_t>(y) * state->width * 4);
    // Writes the closing chunk; without it the PNG would be incomplete.
    png_write_end(state->png, nullptr);
    return true;
}

// Holds a reference, so it can be set up before libpng creates anything and still see the final
// pointers. It must be declared after the state it refers to, so that it is destroyed first.
struct PngReadCleanup {
    PngReadState& state;
    ~PngReadCleanup() {
        if (state.png) png_destroy_read_struct(&state.png, state.info ? &state.info : nullptr, nullptr);
    }
};

// Also frees the encoded bytes, so the caller has to copy them out while this object is alive.
struct PngWriteCleanup {
    PngWriteState& state;
    ~PngWriteCleanup() {
        if (state.png) png_destroy_write_struct(&state.png, state.info ? &state.info : nullptr);
        std::free(state.out);
    }
};

// ---- TurboJPEG ----

struct TjHandle {
    // The sole owner of the handle, null when TurboJPEG failed to start. Copying is ruled out
    // because two owners would destroy it twice.
    tjhandle handle;
    explicit TjHandle(tjhandle h) : handle(h) {}
    ~TjHandle() {
        if (handle) tjDestroy(handle);
    }
    TjHandle(const TjHandle&) = delete;
    TjHandle& operator=(const TjHandle&) = delete;
};

// Called with null when initialisation failed and there is no handle to ask. The text is returned
// as a string of its own, so it outlives the handle when an exception unwinds.
std::string TjError(tjhandle handle) {
    const char* message = tjGetErrorStr2(handle);
    return message ? message : "unknown error";
}

}  // namespace

// Empty sizes go first, then each side, then the area; a size equal to a limit passes. The area is
// computed in 64 bits: 50,000 x 50,000 is 2,500,000,000, which does not fit a 32-bit int.
void CheckImageSize(ImageSize size, const ImageLimits& limits) {
    if (size.Width <= 0 || size.Height <= 0)
        throw ImageFormatException("The picture declares an empty size (" + std::to_string(size.Width) + " x " +
                                   std::to_string(size.Height) + ").");
    if (size.Width > limits.MaxSide || size.Height > limits.MaxSide)
        throw ImageFormatException("The picture is " + std::to_string(size.Width) + " x " +
                                   std::to_string(size.Height) + " pixels; the largest side allowed is " +
                                   std::to_string(limits.MaxSide) + ".");
    if (std::int64_t{size.Width} * size.Height > limits.MaxPixels)
        throw ImageFormatException("The picture is " + std::to_string(size.Width) + " x " +
                                   std::to_string(size.Height) + " pixels; at most " +
                                   std::to_string(limits.MaxPixels) + " pixels are allowed.");
}

// Looks at the leading bytes only, so a match says nothing about the rest of the data. The length
// is tested before the bytes are read, and input too short for either signature is Unknown.
ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0)
        return ImageFormat::Png;
    // The JPEG start marker is FF D8; the third byte, FF, begins the marker that follows it.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

PixelImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.empty()) throw ImageFormatException("The picture data is empty.");
    switch (SniffImageFormat(bytes)) {
        case ImageFormat::Png: return DecodePng(bytes, limits);
        case ImageFormat::Jpeg: return DecodeJpeg(bytes, limits);
        case ImageFormat::Unknown: break;
    }
    throw ImageFormatException("The data is neither a PNG nor a JPEG picture.");
}

PixelImage DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.empty()) throw ImageFormatException("The JPEG data is empty.");
    TjHandle tj(tjInitDecompress());
    if (!tj.handle) throw Exception("Could not start the JPEG decoder: " + TjError(nullptr));
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(tj.handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                            &subsampling, &colourspace) != 0)
        throw ImageFormatException("Not a readable JPEG picture: " + TjError(tj.handle) + ".");
    // Checked before the pixel buffer exists, so a small file that declares a huge size is refused
    // without the memory being taken.
    CheckImageSize({width, height}, limits);

    // The decoder below gets pitch 0, which means rows of width * 4 bytes with no gaps. JPEG has
    // no alpha, and TJPF_RGBA output sets it to 255.
    PixelImage image(width, height);
    // A warning here means libjpeg padded missing or corrupt data with grey; stop at the first one
    // rather than hand back a picture that is partly invented.
    if (tjDecompress2(tj.handle, bytes.data(), static_cast<unsigned long>(bytes.size()), image.Pixels.data(), width, 0,
                      height, TJPF_RGBA, TJFLAG_STOPONWARNING) != 0)
        throw ImageFormatException(
            "The JPEG picture is damaged, truncated or of a kind we cannot read: " + TjError(tj.handle) + ".");
    return image;
}

PixelImage DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.empty()) throw ImageFormatException("The PNG data is empty.");
    if (SniffImageFormat(bytes) != ImageFormat::Png) throw ImageFormatException("Not a PNG picture: bad signature.");
    PngReadState state;
    state.data = bytes.data();
    state.size = bytes.size();
    // In place before the first libpng call, so every throw below releases the reader.
    PngReadCleanup cleanup{state};
    if (!PngBeginRead(&state))
        throw ImageFormatException(std::string("Not a readable PNG picture: ") + state.error + ".");
    // libpng caps each side at a million by default, so the sides fit an int.
    CheckImageSize({static_cast<int>(std::min<std::uint32_t>(state.width, INT_MAX)),
                    static_cast<int>(std::min<std::uint32_t>(state.height, INT_MAX))},
                   limits);
    // PngFinishRead steps through the pixel buffer by rowBytes, so any layout other than four
    // bytes a pixel would not line up with it.
    if (state.rowBytes != std::size_t{state.width} * 4)
        throw ImageFormatException("The PNG picture has a pixel layout that cannot be read.");

    PixelImage image(static_cast<int>(state.width), static_cast<int>(state.height));
    if (!PngFinishRead(&state, image.Pixels.data()))
        throw ImageFormatException(std::string("The PNG picture is damaged or truncated: ") + state.error + ".");
    return image;
}

// Reads the size from the header without decoding pixels. No ImageLimits apply here; a caller that
// wants them passes the result to CheckImageSize.
ImageSize ReadImageSize(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw ImageFormatException("The picture data is empty.");
    switch (SniffImageFormat(bytes)) {
        case ImageFormat::Png: {
            // Signature, then IHDR: length 13, type, width, height, five single bytes, CRC.
            if (bytes.size() < 33) throw ImageFormatException("The PNG header is truncated.");
            // Skips the 8-byte signature. From here the length is at 0, the type at 4, the width
            // at 8, the height at 12 and the CRC at 21, ending at 25; with the signature that
            // makes the 33 bytes required above.
            const std::uint8_t* chunk = bytes.data() + 8;
            if (ReadBigEndian32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
                throw ImageFormatException("The PNG picture does not start with its header chunk.");
            // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes.
            // The inner crc32 call with a null buffer supplies the starting value.
            if (crc32(crc32(0, nullptr, 0), chunk + 4, 17) != ReadBigEndian32(chunk + 21))
                throw ImageFormatException("The PNG header is damaged (bad CRC).");
            std::uint32_t width = ReadBigEndian32(chunk + 8), height = ReadBigEndian32(chunk + 12);
            // PNG limits a side to 2^31 - 1, which is also what makes the casts to int below
            // exact.
            if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
                throw ImageFormatException("The PNG header declares an invalid size.");
            return {static_cast<int>(width), static_cast<int>(height)};
        }
        case ImageFormat::Jpeg: {
            // The size in a JPEG comes after segments of varying length, so there is no fixed
            // offset to read and TurboJPEG parses the header.
            TjHandle tj(tjInitDecompress());
            if (!tj.handle) throw Exception("Could not start the JPEG decoder: " + TjError(nullptr));
            int width = 0, height = 0, subsampling = 0, colourspace = 0;
            if (tjDecompressHeader3(tj.handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                                    &subsampling, &colourspace) != 0)
                throw ImageFormatException("Not a readable JPEG picture: " + TjError(tj.handle) + ".");
            if (width <= 0 || height <= 0) throw ImageFormatException("The JPEG header declares an invalid size.");
            return {width, height};
        }
        case ImageFormat::Unknown: break;
    }
    throw ImageFormatException("The data is neither a PNG nor a JPEG picture.");
}

// JPEG stores no alpha, so the fourth byte of each pixel is lost. Colour is kept at half
// resolution in both directions (4:2:0), whatever the quality.
std::vector<std::uint8_t> EncodeJpeg(const PixelImage& image, int quality) {
    CheckPixels(image);
    if (quality < 1 || quality > 100)
        throw ArgumentOutOfRangeException("quality", "JPEG quality must be between 1 and 100.");
    TjHandle tj(tjInitCompress());
    if (!tj.handle) throw Exception("Could not start the JPEG encoder: " + TjError(nullptr));
    // Starting from null lets TurboJPEG allocate the output itself and grow it as needed.
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    int result = tjCompress2(tj.handle, image.Pixels.data(), image.Width, 0, image.Height, TJPF_RGBA, &jpeg, &jpegSize,
                             TJSAMP_420, quality, 0);
    // Takes ownership before the result is tested, so the buffer is released on failure too.
    // Memory from TurboJPEG has to go back through tjFree.
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned(jpeg, &tjFree);
    if (result != 0) throw Exception("JPEG encoding failed: " + TjError(tj.handle) + ".");
    return std::vector<std::uint8_t>(jpeg, jpeg + jpegSize);
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    CheckPixels(image);
    PngWriteState state;
    state.pixels = image.Pixels.data();
    state.width = static_cast<std::uint32_t>(image.Width);
    state.height = static_cast<std::uint32_t>(image.Height);
    state.opaque = true;
    // Alpha sits at indexes 3, 7, 11 and so on. One value below 255 is enough to keep the alpha
    // channel; a picture without any is stored as RGB, and DecodePng gives its pixels alpha 255
    // again.
    for (std::size_t i = 3; i < image.Pixels.size(); i += 4)
        if (image.Pixels[i] != 0xFF) {
            state.opaque = false;
            break;
        }
    PngWriteCleanup cleanup{state};
    if (!PngEncodeRows(&state)) throw Exception(std::string("PNG encoding failed: ") + state.error + ".");
    // The copy is made before the cleanup object's destructor frees state.out.
    return std::vector<std::uint8_t>(state.out, state.out + state.outSize);
}

// The quality matters for JPEG only; PNG is lossless and ignores it.
std::vector<std::uint8_t> EncodeImage(const PixelImage& image, ImageFormat format, int jpegQuality) {
    switch (format) {
        case ImageFormat::Png: return EncodePng(image);
        case ImageFormat::Jpeg: return EncodeJpeg(image, jpegQuality);
        case ImageFormat::Unknown: break;
    }
    throw ArgumentException("A picture can be saved only as PNG or JPEG.", "format");
}

PixelImage LoadImageFile(const std::string& path, const ImageLimits& limits) {
    const std::string bytes = FileSystem::ReadAllBytes(path);
    try {
        return DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, limits);
    } catch (const ImageFormatException& e) {
        // Adds the path to decoding errors, which know only the bytes. Exceptions of other types,
        // such as those from reading the file, pass through unchanged.
        throw ImageFormatException("Picture file '" + path + "': " + e.what());
    }
}

void SaveImageFile(const std::string& path, const PixelImage& image, ImageFormat format, int jpegQuality) {
    // Encoding finishes before the file is touched, so a picture that cannot be encoded leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> bytes = EncodeImage(image, format, jpegQuality);
    FileSystem::WriteFileAtomic(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace engine
