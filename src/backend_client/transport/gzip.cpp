/*
 * Compresses and expands whole texts in memory through zlib, and hashes data for signatures. `Zip`
 * and `Unzip` each set up a stream and hand it to `Pump`, which serves both directions because the
 * step and release functions are passed in. `CopyTo` stands apart and moves raw bytes between
 * streams.
 */
#include "backend_client/transport/gzip.h"

#include <array>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/text/base64.h"
#include "engine/text/digest.h"
#include "engine/text/utf8.h"

namespace Korvane::PelGameV2::WAS {
namespace {

constexpr std::size_t bufferSize = 4096;
constexpr int gzipWindowBits = MAX_WBITS + 16;  // The 16 asks for gzip's header and trailer in place of zlib's.
constexpr int defaultMemoryLevel = 8;

/// Runs all of `input` through a stream that has been set up, and releases the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*release)(z_streamp)) {
    // Calls `release` on each way out, also when an exception is thrown below. The `z_stream`
    // itself belongs to the caller.
    const std::unique_ptr<z_stream, decltype(release)> guard(&stream, release);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, bufferSize> buffer{};
    int status = Z_OK;
    // `Z_OK` means that more is to come, so the buffer is offered again: 10000 bytes of output
    // arrive as 4096, 4096 and 1808.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = bufferSize;
        status = step(&stream, flush);
        output.append(buffer.data(), bufferSize - stream.avail_out);
    }
    // Only `Z_STREAM_END` shows that the trailer was reached. Input cut short stops the loop with
    // `Z_BUF_ERROR`, damaged input with `Z_DATA_ERROR`.
    if (status != Z_STREAM_END) throw std::invalid_argument("The bytes are not a whole gzip stream");
    return output;
}

}  // namespace

std::string GZIP::SHA256Hash(std::string_view data) {
    return crystalhold::EncodeBase64(crystalhold::Sha256(data));
}

std::string GZIP::Zip(std::string_view str) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, defaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // `Z_FINISH` says that all the input is there; deflate then returns `Z_OK` until the output is
    // complete, as the loop in `Pump` expects.
    return Pump(stream, str, deflate, Z_FINISH, deflateEnd);
}

std::string GZIP::Unzip(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) throw std::bad_alloc();
    return crystalhold::EncodeUtf8(crystalhold::DecodeUtf8(Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd)));
}

void GZIP::CopyTo(std::istream& src, std::ostream& dest) {
    // A short last read sets the fail bit, so the loop tests `gcount()` and not the stream, or the
    // tail would be lost: 5000 bytes are copied as 4096 and 904.
    std::array<char, bufferSize> buffer{};
    while (src.read(buffer.data(), bufferSize).gcount() > 0) dest.write(buffer.data(), src.gcount());
}

}  // namespace Korvane::PelGameV2::WAS
