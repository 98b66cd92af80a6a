// The terminal page: runs the WebAssembly build of modelo_camadas2a in an
// xterm.js terminal. The page plays the part that a console and its terminal
// driver play for the native program:
//   - a line discipline: typed characters echo at once, Backspace and Ctrl+U
//     edit the line, Enter sends it with LF, Ctrl+D at the start of a line is
//     the end of input (within a line it sends the line so far, without LF),
//     and a paste of several lines counts as typed;
//   - output: standard output and standard error go to the one terminal, an
//     LF moving to the start of the next line as a terminal driver does;
//   - the clear erases the screen and the scroll-back;
//   - at the end of a run the exit status is shown and Enter (or the button)
//     starts a new run, in a new module;
//   - each calculation the dialogue reports is told to the page: an
//     "mc-calculo" event on window whose detail is what the program itself
//     passes to mcCalculo once the report is written (see
//     src/console/platform_wasm.cpp): {z, a, n, valido, proton, neutron,
//     combinado}, the values the program read and computed, valido false
//     when it answered that the values are invalid. Nothing is read off the
//     screen;
//   - the first question, once shown, is told too ("mc-primeiro-pedido"), so
//     that the rest of the page waits for it;
//   - on a narrow screen the font shrinks until the 80 columns fit the box;
//   - Tab leaves the terminal for the next control of the page.
"use strict";

(function () {
  const term = new Terminal({
    cols: 80,
    rows: 40,
    convertEol: true,
    scrollback: 2000,
    cursorBlink: true,
    fontFamily: "DejaVu Sans Mono, Menlo, Consolas, monospace",
    fontSize: 15,
  });
  term.open(document.getElementById("terminal"));
  // Tab moves the focus on through the page, as in any other field: the
  // dialogue asks for no tab, and a terminal that kept it would trap the
  // keyboard.
  term.attachCustomKeyEventHandler((e) => e.key !== "Tab");
  const estado = document.getElementById("estado");
  const botao = document.getElementById("novamente");
  const codificador = new TextEncoder();

  // What tests and curious users can look at: the terminal's text (its lines
  // without trailing blanks), the state of the run, and when the first
  // question appeared (ms since opening).
  const pagina = {
    terminal: term,
    execucoes: 0,
    fim: false,
    status: null,
    primeiroPedido: null,
    texto() {
      const b = term.buffer.active;
      const linhas = [];
      // Written blanks are cells like any other; a line's text is shown
      // without its trailing ones.
      // A line too long for the terminal's width continues on the rows
      // marked as wrapped; it is one line of text.
      for (let i = 0; i < b.length; i++) {
        const l = b.getLine(i);
        const t = l.translateToString(false);
        if (l.isWrapped && linhas.length > 0) linhas[linhas.length - 1] += t;
        else linhas.push(t);
      }
      for (let i = 0; i < linhas.length; i++) linhas[i] = linhas[i].replace(/ +$/, "");
      while (linhas.length > 0 && linhas[linhas.length - 1] === "") linhas.pop();
      return linhas.join("\n");
    },
  };
  window.modeloCamadas = pagina;

  // The last byte that went to the terminal, to know whether a line is open.
  let ultimo = 0x0a;
  function mostrar(bytes) {
    if (bytes.length === 0) return;
    ultimo = bytes[bytes.length - 1];
    term.write(bytes);
  }
  function mostrarTexto(s) {
    mostrar(codificador.encode(s));
  }

  // The line discipline of one run. A complete line waits in `fila` until
  // the program reads it; a read takes at most one line, as from a terminal.
  // Keys that come after a complete line the program has not read yet (the
  // rest of a paste, or typing ahead) are held in `retido`, unechoed, and
  // looked at when the program asks for its next line: each answer then
  // shows after its own question, as when typed there.
  function disciplina() {
    const linha = [];
    const fila = [];
    let retido = "";
    let esperando = null;
    let anterior = "";

    function servir() {
      if (esperando === null || fila.length === 0) return;
      const { cap, resolve } = esperando;
      esperando = null;
      let b = fila[0];
      if (b.length > cap) {
        fila[0] = b.subarray(cap);
        b = b.subarray(0, cap);
      } else {
        fila.shift();
      }
      resolve(b);
    }
    function apagar() {
      linha.pop();
      mostrarTexto("\b \b");
    }
    function tecla(c) {
      const cp = c.codePointAt(0);
      const depoisDeCr = anterior === "\r";
      anterior = c;
      if (c === "\r" || c === "\n") {
        // A CR LF pair in pasted text is one line end.
        if (c === "\n" && depoisDeCr) return;
        mostrarTexto("\r\n");
        fila.push(codificador.encode(linha.join("") + "\n"));
        linha.length = 0;
      } else if (c === "\x7f" || c === "\b") {
        if (linha.length > 0) apagar();
      } else if (c === "\x15") {
        while (linha.length > 0) apagar();
      } else if (c === "\x04") {
        // The line so far without a line end; at the start of a line that
        // is an empty delivery, the end of the input for the program.
        fila.push(codificador.encode(linha.join("")));
        linha.length = 0;
      } else if (c === "\t" || (cp >= 0x20 && cp !== 0x7f && !(cp >= 0x80 && cp < 0xa0))) {
        linha.push(c);
        mostrarTexto(c);
      }
    }
    function processar() {
      while (retido.length > 0 && fila.length === 0) {
        const c = String.fromCodePoint(retido.codePointAt(0));
        retido = retido.slice(c.length);
        tecla(c);
      }
      servir();
    }

    return {
      ler(cap) {
        return new Promise((resolve) => {
          esperando = { cap, resolve };
          processar();
        });
      },
      teclas(dados) {
        // Arrow and function keys arrive as escape sequences: the line is
        // edited only at its end, so they are ignored.
        if (dados.startsWith("\x1b")) return;
        retido += dados;
        processar();
      },
    };
  }

  let atual = null;

  // The largest font size, at most the chosen one, at which the terminal's
  // columns fit its box.
  const tamanho = 15;
  function ajustar() {
    const caixa = document.getElementById("caixa-terminal");
    const tela = term.element && term.element.querySelector(".xterm-screen");
    if (!caixa || !tela) return;
    const livre = caixa.clientWidth - 12;
    if (term.options.fontSize !== tamanho) term.options.fontSize = tamanho;
    for (let vez = 0; vez < 3; vez++) {
      const largura = tela.getBoundingClientRect().width;
      if (largura <= 0 || largura <= livre) return;
      term.options.fontSize = Math.max(5, Math.floor(((term.options.fontSize * livre) / largura) * 4) / 4);
    }
  }
  window.addEventListener("resize", ajustar);

  function descricao(status) {
    if (status === 0) return "fim normal";
    if (status === 2) return "a execução terminou com um erro, relatado acima";
    return "fim anormal";
  }

  function terminar(execucao, status) {
    if (execucao !== atual) return;
    execucao.fim = true;
    pagina.fim = true;
    pagina.status = status;
    if (ultimo !== 0x0a) mostrarTexto("\r\n");
    mostrarTexto(
      "\x1b[1;33m[Fim do programa, estado de saída " + status + ". Enter: nova execução.]\x1b[0m\r\n",
    );
    estado.textContent = "Estado de saída: " + status + " (" + descricao(status) + ").";
    botao.hidden = false;
    botao.focus();
  }

  function iniciar() {
    const execucao = { d: disciplina(), fim: false };
    atual = execucao;
    pagina.execucoes++;
    pagina.fim = false;
    pagina.status = null;
    estado.textContent = "Programa em execução.";
    botao.hidden = true;
    const escrever = (fd, bytes) => {
      if (execucao !== atual) return bytes.length;
      mostrar(bytes);
      if (pagina.primeiroPedido === null && fd === 1) {
        term.write("", () => {
          if (pagina.primeiroPedido === null && pagina.texto().includes("Digite o valor de Z")) {
            pagina.primeiroPedido = performance.now();
            window.dispatchEvent(new Event("mc-primeiro-pedido"));
          }
        });
      }
      return bytes.length;
    };
    criarModelo({
      mcLer: (cap) => execucao.d.ler(cap),
      mcEscrever: escrever,
      mcLimpar: () => {
        if (execucao === atual) mostrarTexto("\x1b[H\x1b[2J\x1b[3J");
      },
      mcTerminar: (status) => terminar(execucao, status),
      mcCalculo: (c) => {
        if (execucao === atual) window.dispatchEvent(new CustomEvent("mc-calculo", { detail: c }));
      },
      print: (t) => escrever(1, codificador.encode(t + "\n")),
      printErr: (t) => escrever(2, codificador.encode(t + "\n")),
      onAbort: () => terminar(execucao, 134),
      arguments: [],
    });
    term.focus();
  }

  term.onData((dados) => {
    if (atual === null) return;
    if (!atual.fim) {
      atual.d.teclas(dados);
    } else if (dados.includes("\r")) {
      iniciar();
    }
  });
  botao.addEventListener("click", iniciar);

  ajustar();
  iniciar();
})();
