// Console input: the three ways the dialogue reads standard input. Each read
// starts on a fresh line and either delivers its result or ends the run with
// the failure report; no read returns a failure to its caller.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/failure.h"

namespace consola {

// Longest input line in characters, its line end not counted.
inline constexpr std::size_t linha_max = 1000000000;

// Bytes asked of standard input at a time. Only the block is held, never a
// whole line, so memory does not grow with the length of a line.
inline constexpr std::size_t bloco_entrada = 65536;

// Reads one list-directed integer into v; a null value (",", "/", "3*")
// leaves v as it was. Passes over empty lines and lines of blanks.
void ler_inteiro(std::int32_t& v, const etiqueta& onde);

// Reads the first character of the next line into r; an empty line gives a blank.
void ler_resposta(char& r, const etiqueta& onde);

// Reads one line and discards it; the line must be ended by LF.
void ler_pausa();

// Whether a read has found the end of standard input.
bool fim_de_dados();

// Starts the input state afresh for a new run. Called by ligar.
void reiniciar_entrada();

}  // namespace consola
