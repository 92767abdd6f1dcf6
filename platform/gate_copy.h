// The in-memory copies the load gate hands the libraries: only what the header readers checked,
// so that nothing else in the file can change what a library reads or allocates.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/byte_source.h"
#include "platform/gate_refusal.h"
#include "platform/picture_header.h"
#include "platform/wav_header.h"

// A BMP: the file from its start to the end of its pixel rows (its header, masks, palette and
// rows; nothing after them). A PNG: its signature, header chunk, palette and transparency
// chunks, one IDAT chunk that holds the data of all its IDAT chunks (each checked against its
// CRC as it is copied), and IEND; the chunks the decoder may leave out are left out. `copy` gets
// header.copy_size bytes; when the file's bytes cannot be read, or are not what the header
// reading saw, it is emptied and the outcome says why.
GateOutcome copy_picture(const PictureHeader& header, const ByteSource& file,
                         std::vector<uint8_t>& copy);

// A canonical RIFF WAVE file: a 16-byte PCM format chunk written from the checked fields (its
// block size and byte rate computed from them) and a data chunk of the checked data.
GateOutcome copy_sample(const WavHeader& header, const ByteSource& file,
                        std::vector<uint8_t>& copy);
