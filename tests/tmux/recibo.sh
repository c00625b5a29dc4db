#!/usr/bin/env bash
# The office's first day through the real programs in a real terminal: tizaro-setup makes an installation, and in
# tizaro the supervisor enters a grade, a family, a student, a fee's amounts and due dates, bills the fee and collects
# it at the cashier. The receipt must come out in IMPRESOS.
#
#   tests/tmux/recibo.sh BUILD/bin
#
# It builds nothing. The terminal is a tmux server of its own, which ends with its only session and leaves nothing.
set -euo pipefail

bin=$(cd "${1:?usage: recibo.sh FOLDER-OF-tizaro-AND-tizaro-setup}" && pwd)
paciencia=${RECIBO_PACIENCIA:-60}  # seconds for any one screen to appear

export LC_ALL=C.UTF-8
carpeta=$(mktemp -d)
servidor="tizaro-recibo-$$"
sesion=oficina
terminal() { tmux -L "$servidor" -f /dev/null "$@"; }
# A program still running is hung up. It may write while it unwinds, so its folder goes once it has ended.
termina() {
  local enchufe
  if enchufe=$(terminal display-message -p '#{socket_path}' 2>/dev/null); then
    terminal kill-session -t "$sesion" 2>/dev/null || true
    rm -f "$enchufe"
  fi
  local limite=$((SECONDS + 30))
  until rm -rf "$carpeta" 2>/dev/null || ((SECONDS >= limite)); do sleep 0.2; done
}
trap termina EXIT

pantalla() { terminal capture-pane -p -t "$sesion"; }

falla() {
  echo "recibo.sh: $*" >&2
  echo "--- the screen:" >&2
  pantalla >&2 || true
  exit 1
}

# Runs the command until it succeeds, failing with the message when that takes too long.
hasta() {
  local motivo=$1 limite=$((SECONDS + paciencia))
  shift
  until "$@"; do
    ((SECONDS < limite)) || falla "$motivo"
    sleep 0.1
  done
}
muestra() { pantalla | grep -qF -- "$1"; }
no_muestra() { ! muestra "$1"; }
espera() { hasta "\"$1\" never appeared" muestra "$1"; }
espera_que_se_vaya() { hasta "\"$1\" never went away" no_muestra "$1"; }

teclas() { terminal send-keys -t "$sesion" "$@"; }
# Text typed as it is, never read as key names.
escribe() { terminal send-keys -t "$sesion" -l -- "$1"; }

# A command chosen from the menu leaves its drop-down boxes open, hanging from row 5 under the bar. A blank closes all
# but the first, and ESC that one; ESC on the bar itself would log out.
en_la_barra() { pantalla | sed -n 5p | grep -F '└' | grep -qvF '┌'; }
al_menu() {
  escribe " "
  teclas Escape
  hasta "the menu's boxes do not close" en_la_barra
}

# Leaves the command whose window shows the title, back to the menu bar.
sale() {
  teclas Escape
  espera_que_se_vaya "$1"
  al_menu
}

# Runs a command from the menu bar and waits for its window.
comando() {
  escribe "$1"
  espera "$2"
}

anio=$(date +%y)
cuota="3/$anio"

# --- The installation, with the supervisor's password given on the standard input.
echo pizarron | "$bin/tizaro-setup" --supervisor jefa "$carpeta/escuela" >/dev/null
# How it ended is left in a file, and the pane waits to be read.
terminal new-session -d -s "$sesion" -x 80 -y 25 -c "$carpeta/escuela" \
  "'$bin/tizaro'; echo \$? >'$carpeta/salida'; sleep 3600"

# --- Start-up and log-in. A new school is asked for its name first.
espera "Administración de Tizaros"
teclas Enter
espera "Ingrese nueva fecha"
teclas Enter
espera "Usuario :"
escribe jefa
teclas Enter
escribe pizarron
teclas Enter
espera "Archivo Maestro"
escribe "COLEGIO SAN MARTIN"
teclas F2
espera_que_se_vaya "Archivo Maestro"
espera "1 Secretaría"

# --- A grade of the primary level (its hundreds digit).
comando 1411 "A,B,M de Grados"
escribe 201
teclas Enter
escribe "1ro A"
teclas Enter
escribe "PRIMERO A"
teclas Enter
escribe "GARCIA LUIS"
teclas F2
espera "Código de Grado .... : 0"
sale "A,B,M de Grados"

# --- A family.
comando 131 "A,B,M de Familias"
escribe 1
teclas Enter
escribe GOMEZ
teclas Enter
escribe PEDRO
espera "PEDRO"
teclas F2
espera "Nro. de Flia.   : 0"
sale "A,B,M de Familias"

# --- A student of that family and grade, who entered on 1 January and is billed in full for item 1 of March.
comando 121 "A,B,M de Alumnos"
teclas Enter
escribe 47000001
teclas Enter
escribe "GOMEZ ANA"
teclas Enter
escribe 1
teclas Enter
escribe 2
teclas Enter
escribe 15
teclas Enter
escribe 201
teclas Enter
espera "PRIMERO A - GARCIA LUIS"
escribe f
teclas Enter
escribe "0101$anio"
teclas Enter PageDown
espera "Código Cta. 3 :"
teclas Enter Enter Enter
escribe P
teclas F2
espera "Nro. Documento  :         0"
sale "A,B,M de Alumnos"

# --- March costs 1,250,000 on the primary level, falls due on the 10th and is charged on the 1st.
comando 1415 "Tabla de Aranceles"
teclas PageDown PageDown PageDown
espera "Cuota :  $cuota"
for _ in $(seq 15); do teclas Enter; done
escribe 1250000
teclas F2
espera_que_se_vaya "Tabla de Aranceles"
al_menu

comando 1416 "Tabla de Vencimientos"
teclas PageDown PageDown PageDown
espera "Cuota Nro. :  $cuota"
escribe "1003$anio"
teclas Enter
escribe 0
teclas Enter Enter Enter Enter Enter
escribe "0103$anio"
teclas F2
espera_que_se_vaya "Tabla de Vencimientos"
al_menu

# --- The billing run of March: the selection, then the charges.
comando 143 "Liquidación de Aranceles"
teclas C-y
escribe "$cuota"
teclas F2
espera_que_se_vaya "Liquidación de Aranceles"
al_menu

comando 145 "Actualización de la Cuenta Corriente"
espera "Cuota Número         :  $cuota"
teclas F2
espera_que_se_vaya "Actualización de la Cuenta Corriente"
al_menu

# --- The cashier collects March in cash.
comando 152 "Impresión de Recibos de Cuotas Debitadas"
escribe 2-15
teclas Enter
espera "GOMEZ ANA"
escribe "$cuota"
teclas Enter Enter Enter
espera "Desde Recibo Nro. : 0000-00000001"
teclas F8
espera "Confirmación de Pago"
teclas F2
espera "Desde Recibo Nro. : 0000-00000002"
sale "Impresión de Recibos de Cuotas Debitadas"

# --- ESC on the bar goes to the log-in box, and ESC there ends the program.
teclas Escape
espera "ESC: Sale del Sistema"
teclas Escape
hasta "the program did not end" test -s "$carpeta/salida"
estado=$(cat "$carpeta/salida")
[ "$estado" = 0 ] || falla "the program ended with $estado"

# --- The receipt, in the printer's code page.
recibo="$carpeta/escuela/IMPRESOS/000001.PRN"
[ -s "$recibo" ] || falla "no receipt in IMPRESOS"
texto=$(iconv -f CP437 -t UTF-8 "$recibo" | tr -d '\000-\011\013-\037')
for esperado in "GOMEZ ANA" "RECIBO: 0000-00000001" "[X]" "1250000,00" \
  "PESOS  UN MILLON DOSCIENTOS CINCUENTA MIL CON 00/100" "Cuota Nro. :  $cuota"; do
  grep -qF -- "$esperado" <<<"$texto" || falla "the receipt lacks \"$esperado\""
done
echo "recibo.sh: the receipt came out"
