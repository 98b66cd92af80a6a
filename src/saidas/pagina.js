// The page's script. It looks up and draws what camadas_medidas computed
// and wrote into the page (the JSON in #dados-painel): the nucleus panel,
// the search, the figures' clicks and the table, which draws only the rows
// in view so that a sort or a filter touches a few dozen rows. It computes
// nothing of the model.
//
// What tests and curious users can look at: window.paginaMedidas (set, and
// "mc-pagina-pronta" told on window, once the page is in place), with
//   mostrar(i)    shows nucleus i (its index in the data) in the panel
//   buscar(text)  what a search finds: {i} or {aviso}
//   linhas()      the table's rows as they stand (sorted, filtered), each
//                 {nome, k, celulas: [text...], v: [sort value or undefined...]}
//   atual         the index shown in the panel, or null
"use strict";
(function () {
  // With the terminal, the page waits until the dialogue's first question
  // is on the screen; a page without it starts at once.
  // Its figures and data are then in a script beside it.
  if (document.getElementById("dados-painel")) {
    iniciar();
    return;
  }
  let feito = false;
  const carregar = () => {
    if (feito) return;
    feito = true;
    const s = document.createElement("script");
    s.src = "dados_pagina.js";
    s.onload = () => iniciar();
    s.onerror = () => {
      document.getElementById("nucleo").textContent =
        "Não foi possível ler dados_pagina.js, que deve estar ao lado desta página.";
    };
    document.body.append(s);
  };
  const t = window.modeloCamadas;
  if (t && t.primeiroPedido === null) {
    window.addEventListener("mc-primeiro-pedido", () => setTimeout(carregar, 0), { once: true });
    setTimeout(carregar, 3000);
  } else {
    carregar();
  }
})();

function iniciar() {
  const carga = window.mcCarga;
  for (const s of document.querySelectorAll(".svg-adiado")) {
    const caixa = document.createElement("div");
    caixa.innerHTML = carga ? carga.svg[s.id.slice(4)] : s.textContent;
    s.replaceWith(...caixa.childNodes);
  }
  const D = carga ? carga.dados : JSON.parse(document.getElementById("dados-painel").textContent);
  const C = {};
  D.campos.forEach((c, i) => (C[c] = i));
  const nucleos = D.nucleos;
  const $ = (id) => document.getElementById(id);

  const semAcento = (s) => s.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  const porZA = new Map();
  const porNome = new Map();
  const zDe = new Map();
  // A symbol as the data write it comes first: "n" is the neutron, "N"
  // nitrogen; folded, "n" is nitrogen too.
  const zExato = new Map();
  nucleos.forEach((x, i) => {
    porZA.set(x[C.z] * 1000 + x[C.a], i);
    porNome.set(x[C.nome], i);
    const simbolo = x[C.nome].replace(/^[0-9]+/, "");
    zExato.set(simbolo, x[C.z]);
    if (x[C.z] > 0) zDe.set(semAcento(simbolo), x[C.z]);
  });
  D.elementos.forEach((nome, k) => zDe.set(semAcento(nome), k + 1));

  // ---- search: "57Fe", "Fe-57", "fe57", "Fe 57", "26 57", "ferro 57"
  function buscar(texto) {
    const q = semAcento(texto).trim().replace(/\s+/g, " ");
    if (q === "") return { aviso: "" };
    const escrito = (/[A-Za-z]+/.exec(texto.normalize("NFD")) || [""])[0];
    let m, z, a, el;
    if ((m = /^([0-9]+) ?-? ?([a-z]+)$/.exec(q))) [a, el] = [Number(m[1]), m[2]];
    else if ((m = /^([a-z]+) ?-? ?([0-9]+)$/.exec(q))) [el, a] = [m[1], Number(m[2])];
    else if ((m = /^([0-9]+) ?[ ,;/-] ?([0-9]+)$/.exec(q))) [z, a] = [Number(m[1]), Number(m[2])];
    else {
      return { aviso: "Não entendi “" + texto.trim() + "”: escreva, por exemplo, 57Fe, Fe-57, ferro 57 ou 26 57 (Z e A)." };
    }
    if (el !== undefined) {
      z = zExato.has(escrito) ? zExato.get(escrito) : zDe.get(el);
      if (z === undefined) return { aviso: "Não conheço o elemento “" + el + "”." };
    }
    const i = porZA.get(z * 1000 + a);
    if (i === undefined) return { aviso: semDados(z, a) };
    return { i };
  }
  function semDados(z, a) {
    return "Z = " + z + ", A = " + a + ": este núcleo não está na tabela (o modelo não o cobre ou o NUBASE2020 não tem o seu estado fundamental).";
  }

  // ---- the panel
  const corpoPainel = $("nucleo");
  const avisoBusca = $("busca-aviso");
  const escolha = $("escolha");
  const el = (tag, props, ...filhos) => {
    const e = document.createElement(tag);
    if (props) for (const [k, v] of Object.entries(props)) {
      if (k === "classe") e.className = v;
      else if (k.startsWith("data-") || k.startsWith("aria-") || k === "role") e.setAttribute(k, v);
      else e[k] = v;
    }
    for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
    return e;
  };
  // Typesets the texts of the data: J^pi as Jπ, muN as μN, a hyphen-minus
  // before a digit as a minus sign.
  const tipografar = (s) => s.replace(/J\^pi/g, "Jπ").replace(/\bmuN\b/g, "μN").replace(/(^|[\s(,])-(?=[0-9])/g, "$1−");
  function campos(lista) {
    const dl = el("dl");
    for (const [t, v] of lista) {
      if (v === "" || v === undefined) continue;
      dl.append(el("dt", null, t), el("dd", null, tipografar(v)));
    }
    return dl;
  }

  // The level diagram of one kind of nucleon: the filling order, highest
  // level on top, a gap with its magic number between the major shells.
  function diagrama(titulo, contagem) {
    const ocup = D.ocupacao[contagem] || [];
    const impar = D.impar[contagem];
    const lista = el("ol", { classe: "niveis", reversed: true, "aria-label": titulo });
    let ultimo = null;
    for (let k = D.niveis.length - 1; k >= 0; k--) {
      const nv = D.niveis[k];
      const n = ocup[k] || 0;
      if (nv.fecha) lista.append(el("li", { classe: "magico", "aria-hidden": "true" }, String(nv.fecha)));
      const vagas = el("span", { classe: "vagas", "aria-hidden": "true" });
      for (let s = 0; s < nv.capacidade; s++) {
        const impar_aqui = k === impar && s === n - 1;
        vagas.append(el("span", { classe: impar_aqui ? "vaga impar" : s < n ? "vaga cheia" : "vaga" }));
      }
      const li = el("li", {
        classe: "nivel" + (n > 0 ? " ocupado" : "") + (k === impar ? " com-impar" : ""),
        "data-nivel": nv.nome, "data-ocupacao": String(n),
      },
      el("span", { classe: "rotulo" }, nv.nome),
      vagas,
      el("span", { classe: "conta" }, n + "/" + nv.capacidade + (k === impar ? " (ímpar)" : "")));
      if (n > 0 && ultimo === null) ultimo = li;
      lista.append(li);
    }
    const caixa = el("div", { classe: "caixa-niveis", tabIndex: 0, role: "group", "aria-label": titulo },
      lista);
    return { caixa, ultimo };
  }

  function mostrar(i, origem) {
    const x = nucleos[i];
    const f = (nome) => x[C[nome]];
    api.atual = i;
    escolha.hidden = true;
    avisoBusca.textContent = "";
    const z = f("z"), n = f("n");
    const nomeEl = D.elementos[z - 1];
    const cab = el("h3", { id: "nucleo-nome" }, f("nome"),
      el("span", { classe: "sub" }, (nomeEl ? " " + nomeEl + "-" + f("a") : "") + " · Z = " + z + ", N = " + n + ", A = " + f("a")));
    const niveis = el("div", { classe: "diagramas" });
    const dp = diagrama("Níveis de prótons (Z = " + z + ")", z);
    const dn = diagrama("Níveis de nêutrons (N = " + n + ")", n);
    niveis.append(
      el("figure", { classe: "diagrama", id: "niveis-proton" }, el("figcaption", null, "Prótons, Z = " + z), dp.caixa),
      el("figure", { classe: "diagrama", id: "niveis-neutron" }, el("figcaption", null, "Nêutrons, N = " + n), dn.caixa));
    const previsao = [["Nível(is)", f("niveis")], ["Jπ previsto", f("previsto")]];
    if (f("proton_nivel") && f("neutron_nivel")) {
      previsao.push(["μ do próton", f("proton_mu") + " μN (partícula única), " + f("proton_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ do nêutron", f("neutron_mu") + " μN (partícula única), " + f("neutron_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ somado", f("mu") + " μN (partícula única), " + f("mu_schmidt") + " μN (Schmidt)"]);
    } else {
      previsao.push(["μ (partícula única)", f("mu") + " μN"], ["μ (Schmidt)", f("mu_schmidt") + " μN"]);
    }
    const medido = [
      ["Jπ (NUBASE2020, linha " + f("nubase_linha") + ")", f("jpi_medido") + " (" + f("jpi_situacao") + ")"],
      ["μ (" + (f("mu_fonte") || "IAEA") + ")", f("mu_leituras") || f("mu_medido") || "nenhum valor na tabela da IAEA"],
      ["Estado do μ medido", f("mu_jpi") ? "Jπ " + f("mu_jpi") + (f("mu_metodo") ? ", método " + f("mu_metodo") : "") : ""],
      ["Referência", f("referencia")],
    ];
    const veredito = el("p", { classe: "veredito", "data-k": f("classe") },
      el("strong", null, "Veredito: "), tipografar(f("veredito") + (f("veredito_nota") ? " (" + f("veredito_nota") + ")" : "")));
    const extra = campos([["Regra forte de Nordheim", f("nordheim")], ["Linhas de Schmidt", f("schmidt")]]);
    const partes = [cab, niveis, el("h4", null, "Previsão do modelo de camadas"), campos(previsao),
      el("h4", null, "Medido"), campos(medido), veredito, extra];
    const ic = D.ic && D.ic[f("nome")];
    if (ic) partes.push(esquemaIc(ic, f("jpi_medido")));
    corpoPainel.replaceChildren(...partes);
    for (const d of [dp, dn]) {
      if (d.ultimo) d.caixa.scrollTop = Math.max(0, d.ultimo.offsetTop - d.caixa.clientHeight / 2);
    }
    if (origem === "tabela" || origem === "figura") $("painel").scrollIntoView({ block: "nearest" });
  }

  // The configuration-mixing states, when the data hold them:
  // {"estados": [{"jpi": "3/2-", "energia": 0.0}, ...]} in keV, lowest first.
  function esquemaIc(ic, medido) {
    const lista = el("ol", { classe: "esquema-ic" });
    for (const e of ic.estados || []) {
      lista.append(el("li", null, tipografar(e.jpi) + " · " + e.energia + " keV"));
    }
    return el("section", { classe: "ic" }, el("h4", null, "Mistura de configurações"),
      lista, el("p", null, "Medido: " + tipografar(medido)));
  }

  function avisar(texto) {
    api.atual = null;
    escolha.hidden = true;
    corpoPainel.replaceChildren(el("p", { classe: "sem-nucleo" }, texto));
  }

  $("busca").addEventListener("submit", (ev) => {
    ev.preventDefault();
    const r = buscar($("busca-nucleo").value);
    if (r.i !== undefined) mostrar(r.i, "busca");
    else avisoBusca.textContent = r.aviso;
  });

  // ---- the calculations of the terminal (terminal.js tells them)
  const historico = $("historico");
  window.addEventListener("mc-calculo", (ev) => {
    const { z, a, valido } = ev.detail;
    let i;
    if (!valido) avisar("Z = " + z + ", A = " + a + ": o programa respondeu “Valor invalido para Z e/ou A”; o modelo não cobre este núcleo.");
    else if ((i = porZA.get(z * 1000 + a)) === undefined) avisar("Z = " + z + ", A = " + a + ": o modelo calculou, mas o NUBASE2020 não tem o estado fundamental deste núcleo.");
    else mostrar(i, "terminal");
    const nome = i !== undefined ? nucleos[i][C.nome] : "Z = " + z + ", A = " + a;
    const b = el("button", { type: "button" }, nome);
    b.addEventListener("click", () => (i !== undefined ? mostrar(i, "historico") : avisar(semDados(z, a))));
    historico.hidden = false;
    historico.querySelector("ol").prepend(el("li", null, b));
  });

  // ---- clicks on the figures: exactly the nucleus under the pointer; where
  // points of the Schmidt diagram overlap, a choice among them.
  function pontoEm(p) {
    const u = p.querySelector("use");
    return [Number(u.getAttribute("x")), Number(u.getAttribute("y"))];
  }
  document.addEventListener("click", (ev) => {
    const alvo = ev.target.closest && ev.target.closest("svg [data-nucleo]");
    if (!alvo) return;
    const i = porNome.get(alvo.dataset.nucleo);
    if (i === undefined) return;
    if (alvo.classList.contains("ponto")) {
      const [x, y] = pontoEm(alvo);
      const juntos = [...alvo.parentNode.querySelectorAll(".ponto")].filter((p) => {
        const [px, py] = pontoEm(p);
        return Math.abs(px - x) < 5 && Math.abs(py - y) < 5;
      });
      if (juntos.length > 1) {
        escolha.replaceChildren(el("p", null, "Há " + juntos.length + " núcleos neste ponto:"));
        for (const p of juntos) {
          const b = el("button", { type: "button" }, p.dataset.nucleo);
          b.addEventListener("click", () => mostrar(porNome.get(p.dataset.nucleo), "figura"));
          escolha.append(b);
        }
        escolha.hidden = false;
        $("painel").scrollIntoView({ block: "nearest" });
        return;
      }
    }
    mostrar(i, "figura");
  });

  // ---- the table: all rows in the data, only those in view in the DOM
  const tabela = $("tabela");
  const caixa = $("caixa-tabela");
  const corpo = tabela.tBodies[0];
  const titulos = Array.from(tabela.tHead.rows[0].cells);
  const colunas = titulos.map((th) => ({ campo: C[th.dataset.campo], num: th.dataset.tipo === "num", th }));
  const chaveNome = nucleos.map((x) => x[C.a] * 1000 + x[C.z]);
  const textos = nucleos.map((x) => colunas.map((c) => semAcento(String(x[c.campo]))).join("\u0001"));
  const ordem = new Intl.Collator("pt", { numeric: true, sensitivity: "base" });
  let ordenados = nucleos.map((_, i) => i);
  let vistos = ordenados;
  let altura = 0;

  function valorOrdem(i, c) {
    const x = nucleos[i];
    if (c.campo === C.nome) return chaveNome[i];
    if (c.campo === C.mu_medido) return x[C.mu_valor] === "" ? null : Number(x[C.mu_valor]);
    const v = x[c.campo];
    if (v === "") return null;
    if (!c.num) return String(v);
    const n = Number(v);
    return Number.isFinite(n) ? n : null;
  }
  let coluna = -1, subindo = true;
  colunas.forEach((c, k) => {
    c.th.addEventListener("click", () => {
      subindo = coluna === k ? !subindo : true;
      coluna = k;
      const chaves = nucleos.map((_, i) => valorOrdem(i, c));
      const base = nucleos.map((_, i) => i);
      // Ties keep the data's order, so that a second click reverses exactly;
      // empty cells go last either way.
      base.sort((a, b) => {
        const va = chaves[a], vb = chaves[b];
        if (va === null || vb === null) return va === vb ? a - b : va === null ? 1 : -1;
        const d = c.num || c.campo === C.nome ? va - vb : ordem.compare(va, vb);
        return (subindo ? d : -d) || a - b;
      });
      ordenados = base;
      for (const t of titulos) t.removeAttribute("aria-sort");
      c.th.setAttribute("aria-sort", subindo ? "ascending" : "descending");
      $("ordem-aviso").textContent = "Tabela ordenada por " + c.th.textContent + (subindo ? ", crescente." : ", decrescente.");
      filtrar();
    });
  });

  const filtro = $("filtro");
  const classe = $("filtro-classe");
  const contagem = $("contagem");
  function filtrar() {
    const q = semAcento(filtro.value.trim());
    const k = classe.value;
    let so = null;
    if (q !== "") {
      const r = buscar(filtro.value);
      if (r.i !== undefined) so = r.i;
    }
    vistos = ordenados.filter((i) => (!k || nucleos[i][C.classe] === k) &&
      (so !== null ? i === so : !q || textos[i].includes(q)));
    contagem.textContent = vistos.length + " de " + nucleos.length + " estados fundamentais";
    caixa.scrollTop = 0;
    desenhar();
  }

  function linhaHtml(i) {
    const x = nucleos[i];
    const tr = document.createElement("tr");
    tr.dataset.k = x[C.classe];
    tr.dataset.i = i;
    for (const c of colunas) {
      const td = document.createElement("td");
      const v = String(x[c.campo]);
      if (c.campo === C.nome) {
        td.className = "k";
        td.append(el("button", { type: "button", classe: "ver" }, v));
      } else {
        td.textContent = tipografar(v);
        if (v.length > 12) td.title = tipografar(v);
      }
      if (c.num) td.classList.add("num");
      tr.append(td);
    }
    return tr;
  }
  function espaco(h) {
    const tr = document.createElement("tr");
    tr.className = "espaco";
    tr.setAttribute("aria-hidden", "true");
    const td = document.createElement("td");
    td.colSpan = colunas.length;
    td.style.height = h + "px";
    tr.append(td);
    return tr;
  }
  let desenhados = [-1, -1];
  function desenhar(forcar = true) {
    if (altura === 0) {
      corpo.replaceChildren(linhaHtml(vistos.length ? vistos[0] : 0));
      altura = corpo.rows[0].getBoundingClientRect().height || 24;
    }
    const cab = tabela.tHead.getBoundingClientRect().height;
    const de = Math.max(0, Math.floor((caixa.scrollTop - cab) / altura) - 15);
    const ate = Math.min(vistos.length, de + Math.ceil(caixa.clientHeight / altura) + 30);
    if (!forcar && de === desenhados[0] && ate === desenhados[1]) return;
    desenhados = [de, ate];
    const f = document.createDocumentFragment();
    if (de > 0) f.append(espaco(de * altura));
    for (let r = de; r < ate; r++) f.append(linhaHtml(vistos[r]));
    if (ate < vistos.length) f.append(espaco((vistos.length - ate) * altura));
    corpo.replaceChildren(f);
  }
  let pedido = false;
  caixa.addEventListener("scroll", () => {
    if (pedido) return;
    pedido = true;
    requestAnimationFrame(() => {
      pedido = false;
      desenhar(false);
    });
  });
  corpo.addEventListener("click", (ev) => {
    const tr = ev.target.closest("tr[data-i]");
    if (tr) mostrar(Number(tr.dataset.i), "tabela");
  });
  filtro.addEventListener("input", filtrar);
  classe.addEventListener("change", filtrar);

  const api = {
    atual: null,
    mostrar: (i) => mostrar(i, "api"),
    buscar,
    linhas: () => vistos.map((i) => ({
      nome: nucleos[i][C.nome],
      k: nucleos[i][C.classe],
      celulas: colunas.map((c) => tipografar(String(nucleos[i][c.campo]))),
      v: colunas.map((c) => { const v = valorOrdem(i, c); return v === null ? "" : String(v); }),
    })),
  };
  window.paginaMedidas = api;
  filtrar();
  // Until a calculation or a search names one, the panel shows the
  // nucleus of the dialogue's own example, 57Fe, when the data hold it.
  const inicial = porNome.get("57Fe");
  if (inicial !== undefined) mostrar(inicial, "inicio");
  window.dispatchEvent(new Event("mc-pagina-pronta"));
}
