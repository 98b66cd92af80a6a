/* The session floor: replays a recorded session's output statements, one
   write(2) each and in their order, after reading standard input in 64 KiB
   blocks to its end. The record file (from grava_sessao) is a sequence of
   statements: one byte for the descriptor, four bytes of length (little
   endian), then the bytes. It is mapped, all pages at once, before the
   first write, so that replaying costs the writes alone. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: piso_sessao RECORD_FILE < input\n");
    return 1;
  }
  int fd = open(argv[1], O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return 1;
  size_t tamanho = (size_t)st.st_size;
  const unsigned char* g = mmap(NULL, tamanho + 1, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (g == MAP_FAILED) return 1;
  close(fd);

  static char bloco[65536];
  while (read(0, bloco, sizeof bloco) > 0) {
  }

  size_t i = 0;
  while (i + 5 <= tamanho) {
    int canal = g[i];
    size_t n =
        (size_t)g[i + 1] | (size_t)g[i + 2] << 8 | (size_t)g[i + 3] << 16 | (size_t)g[i + 4] << 24;
    i += 5;
    const unsigned char* p = g + i;
    i += n;
    while (n > 0) {
      ssize_t w = write(canal, p, n);
      if (w <= 0) return 1;
      p += w;
      n -= (size_t)w;
    }
  }
  return 0;
}
