# The second run of scripts/smoke: a Kft contract template named on the command line, edited,
# saved, closed, reopened and printed to PDF. Run by scripts/smoke under Xvfb, with its SMOKE_*
# variables.
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
start_program program-szm.log "$SMOKE_TEMPLATE"

# Confirms the old-format notice that every opened template shows.
confirm_notice() {
    local deadline=$((SECONDS + 30)) w=""
    while [ -z "$w" ]; do
        [ $SECONDS -lt $deadline ] || { log "no old-format notice"; exit 1; }
        kill -0 $pid 2>/dev/null || { log "the program ended early"; exit 1; }
        sleep 0.2
        w=$(boxes | tail -n 1)
    done
    log "old-format notice $w"
    focus "$w"
    press Return
    wait_boxes_gone
    focus "$main"
}

main=$(wait_window "^Quintaro$" 30 oldest)
log "main window $main"
xdotool windowsize "$main" 1280 1024 windowmove "$main" 0 0 || true
confirm_notice
import -window root "$SMOKE_WORK/smoke-szm.png"

# The company name (chapter I, at the top), then chapter II from the list and its two members.
click "$main" 345 324
xdotool type --delay 30 "$SMOKE_COMPANY"
click "$main" 909 109
click "$main" 518 166
xdotool type --delay 30 "$SMOKE_MEMBER1"
click "$main" 518 479
xdotool type --delay 30 "$SMOKE_MEMBER2"
sleep 0.3
import -window root "$SMOKE_WORK/smoke-szm-members.png"
press ctrl+s
wait_text "$SMOKE_TEMPLATE" "$SMOKE_MEMBER2"
log "saved"

# Ctrl+F4, then Fájl > Újranyitás... > 1.
press ctrl+F4
sleep 0.5
press alt+f
xdotool mousemove --window "$main" 69 117
sleep 1.2
xdotool mousemove --window "$main" 250 117
xdotool mousemove --window "$main" 360 117 click 1
confirm_notice
log "reopened"

# Ctrl+P: the print dialog, its output file named, Print.
press ctrl+p
dialog=$(wait_window "^(Print|Nyomtatás)$" 20)
log "print dialog $dialog"
focus "$dialog"
click "$dialog" 187 118
press ctrl+a
xdotool type --delay 20 "$SMOKE_PDF"
import -window root "$SMOKE_WORK/smoke-szm-print.png"
press Return
wait_until 30 "no PDF printed" printed "$SMOKE_PDF" "^Print$"
sleep 1
log "printed"

# Fájl > Kilépés.
focus "$main"
press alt+f k
wait_program_end program-szm.log
