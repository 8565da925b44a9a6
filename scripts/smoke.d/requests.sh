# The first run of scripts/smoke (see its head): the lawyer, the client base, a Kft registration
# from the start page, the founding document beside it, the extract import, the prepared documents
# printed and exported, then "Kilépés". Run by scripts/smoke under Xvfb, with its SMOKE_*
# variables.
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
start_program program.log

# Names the generated document $1 in its save dialog and waits until the program opened it.
save_export() {
    local w
    w=$(wait_window "^Generált dokumentum mentése" 20)
    focus "$w"
    xdotool type --delay 20 "$SMOKE_WORK/docs/$1"
    press Return
    wait_text "$SMOKE_WORK/opened.txt" "/$1\$"
    log "$1 exported"
}
main=$(wait_window "^Quintaro$" 30)
log "main window $main"
# No window manager maximises it: it takes the screen as a maximised window would.
xdotool windowsize "$main" 1280 1024 windowmove "$main" 0 0 || true
focus "$main"

# The welcome window shows when the main window was active as it came due; the privacy notice
# waits until the main window is active and always comes. The welcome window has the main
# window caption: before the notice, any other "Quintaro" window is the welcome window.
deadline=$((SECONDS + 30))
while :; do
    [ $SECONDS -lt $deadline ] || { log "no privacy notice"; exit 1; }
    w=$(boxes | tail -n 1)
    if [ -n "$w" ]; then
        log "welcome window"; sleep 0.5; import -window root "$SMOKE_WORK/smoke-welcome.png"
        focus "$w"; press Escape; continue
    fi
    w=$(windows "^Adatvédelmi figyelmeztetés$" | tail -n 1)
    if [ -n "$w" ]; then log "privacy notice"; focus "$w"; press Return; break; fi
    focus "$main"
    sleep 0.3
done
wait_gone "^Adatvédelmi figyelmeztetés$"

import -window root "$SMOKE_WORK/smoke-start.png"

# Jogi képviselő > Új jogi képviselő felvétele: the lawyer typed field by field, then added.
focus "$main"
press alt+j Down Return
w=$(wait_window "Jogi képviselő adatainak hozzáadása" 20)
focus "$w"
# Typed in plain letters: xdotool remaps a key for each accented letter, which a busy machine can
# lose; the accents of the documents are checked in their fixed sentences.
for field in "Dr. Proba Pal" "proba@example.org" "" "" "36061234" "1055" "Budapest" "Kossuth ter" "4."; do
    [ -n "$field" ] && xdotool type --delay 20 "$field"
    press Tab
done
import -window root "$SMOKE_WORK/smoke-lawyer.png"
press Return
wait_gone "Jogi képviselő adatainak hozzáadása"
# The lawyer combo box of the toolbar: dropped down, the lawyer chosen.
focus "$main"
xdotool mousemove --window "$main" $SMOKE_COMBO_X $SMOKE_COMBO_Y click 1
sleep 0.5
press Down Return
sleep 0.5
import -window root "$SMOKE_WORK/smoke-toolbar.png"

# Ügyfelek > Természetes személyek > Új ügyfél felvétele: the person block of the request editor. The
# name and the name of the mother typed; the postal code 1011 fills in Budapest and its district and
# leaves the focus on the name of the street; its kind and the house number follow by Tab; the birth
# date and place are clicked into. OK stores the person.
focus "$main"
press alt+g Right Return
w=$(wait_window "^Ügyféladatok - új ügyfél felvétele$" 20)
log "client dialog $w"
focus "$w"
xdotool type --delay 30 "Smoke Janos"
press Tab
xdotool type --delay 30 "Minta Maria"
press Tab
xdotool type --delay 60 "1011"
sleep 0.5
for field in "Fo" "utca" "1"; do
    xdotool type --delay 30 "$field"
    press Tab
done
xdotool mousemove --window "$w" 280 217 click 1
sleep 0.4
xdotool type --delay 60 "19800512"
xdotool mousemove --window "$w" 460 321 click 1
sleep 0.4
xdotool type --delay 30 "Szeged"
sleep 0.3
import -window root "$SMOKE_WORK/smoke-client.png"
click_ok "$w"
wait_gone "^Ügyféladatok - új ügyfél felvétele$"
log "person added to the client base"

# The Kft registration area of the start page: a new Kft registration with the lawyer data.
focus "$main"
xdotool mousemove --window "$main" $SMOKE_KFT_X $SMOKE_KFT_Y click 1
sleep 1

# "1 - A tag(ok) adatai" from the section list, then the "..." beside the name of the member and its
# "Személy kiválasztása": in the picker, Tab goes from the persons of the request to those of the client base,
# Down drops that list down, Return takes its person, OK fills the member.
xdotool mousemove --window "$main" $SMOKE_MEMBERS_X $SMOKE_MEMBERS_Y click 1
sleep 1.5
xdotool mousemove --window "$main" $SMOKE_PICK_X $SMOKE_PICK_Y click 1
sleep 0.6
press Down Return
w=$(wait_window "^Természetes személy kiválasztása$" 20)
log "person picker $w"
focus "$w"
press Tab Down
sleep 0.5
press Return
sleep 0.5
import -window root "$SMOKE_WORK/smoke-picker-person.png"
click_ok "$w"
wait_gone "^Természetes személy kiválasztása$"
sleep 0.5
import -window root "$SMOKE_WORK/smoke-member.png"
log "person picked into the member page"

# Ctrl+S: a new request with errors asks first (OK goes on), then the save dialog; waits for $1.
save_as() {
    focus "$main"
    press ctrl+s
    finish_save "$1"
}
# Answers the questions before the save dialog with their default button, types $1 into the
# dialog and waits for the file.
finish_save() {
    local target=$1 deadline w boxes
    deadline=$((SECONDS + 20))
    while :; do
        [ $SECONDS -lt $deadline ] || { log "no save dialog"; exit 1; }
        w=$(windows "^Mentés másként$" | tail -n 1)
        if [ -n "$w" ]; then break; fi
        boxes=$(boxes)
        if [ -n "$boxes" ]; then
            log "save question"; focus "$(echo "$boxes" | tail -n 1)"; press Return
            wait_boxes_gone
        fi
        sleep 0.2
    done
    log "save dialog $w"
    focus "$w"
    xdotool type --delay 20 "$target"
    press Return
    wait_until 20 "$target was not saved" test -s "$target"
    sleep 0.5
}
save_as "$SMOKE_WORK/docs/smoke.xml"
import -window root "$SMOKE_WORK/smoke.png"

# Fájl > Új > Szerződésminta > Korlátolt felelősségű társaság beside the request (no question: the
# forms match): "Általános adatok" from the chapter list, Tab into the company name, typed; Tab
# runs past the foreign name and the two short names to the seat, whose address editor opens, and
# two Tabs more to its postal code: 1011 fills in Budapest, Return is its OK. Ctrl+S goes straight to the save dialog; Ctrl+F4 closes it without a question;
# Fájl > Újranyitás... opens it again, and Ctrl+F4 closes it once more, leaving the request.
no_boxes() {
    ! has_boxes || { log "unexpected question: $1"; exit 1; }
}
focus "$main"
press alt+f j s k
sleep 1.5
no_boxes "new founding document"
xdotool mousemove --window "$main" $SMOKE_LO_GENERAL_X $SMOKE_LO_GENERAL_Y click 1
sleep 0.8
press Tab
xdotool type --delay 30 "Smoke Alapito Kft"
press Tab Tab Tab Tab Tab Tab
w=$(wait_window "^Címszerkesztés" 20)
log "address editor $w"
focus "$w"
xdotool type --delay 60 "1011"
sleep 0.5
import -window root "$SMOKE_WORK/smoke-founding-address.png"
press Return
wait_gone "^Címszerkesztés"
focus "$main"
import -window root "$SMOKE_WORK/smoke-founding-new.png"
founding="$SMOKE_WORK/docs/alapito.xml"
press ctrl+s
w=$(wait_window "^Mentés másként$" 20)
no_boxes "saving the founding document"
focus "$w"
xdotool type --delay 20 "$founding"
press Return
wait_text "$founding" "Smoke Alapito Kft"
log "founding document saved"
focus "$main"
press ctrl+F4
sleep 0.8
no_boxes "closing the saved founding document"
import -window root "$SMOKE_WORK/smoke-founding-closed.png"
# Fájl > Újranyitás... > 1 (the founding document, saved last): the fifth item of the menu, whose
# submenu opens to the right, its first entry numbered 1.
press alt+f
press Down Down Down Down Right
press 1
sleep 1.5
no_boxes "reopening the founding document"
import -window root "$SMOKE_WORK/smoke-founding.png"
focus "$main"
press ctrl+F4
sleep 0.8
no_boxes "closing the reopened founding document"
log "founding document reopened and closed"

# The Online menu drops down with its two commands (disabled: no lawyer is chosen).
focus "$main"
press alt+o
sleep 0.5
import -window root "$SMOKE_WORK/smoke-online.png"
press Escape

# Fájl > Bezárás, then Fájl > Importálás of the Kft extract: the change picker comes, every item
# is ticked, OK; the change request is saved.
focus "$main"
press alt+f z
sleep 1
press alt+f i
w=$(wait_window "^Megnyitás$" 20)
focus "$w"
xdotool type --delay 20 "$SMOKE_EXTRACT"
press Return
picker=$(wait_window "változás kiválasztása$" 20)
log "change picker $picker"
focus "$picker"
xdotool mousemove --window "$picker" 20 427 click 1
sleep 0.5
import -window root "$SMOKE_WORK/smoke-picker.png"
xdotool mousemove --window "$picker" 507 427 click 1
wait_gone "változás kiválasztása$"
# What the change request had no place for (the extract's second e-mail) is told in a box: OK.
wait_until 20 "no message of what the import left out" has_boxes
sleep 0.5
import -window root "$SMOKE_WORK/smoke-import-leftout.png"
focus "$(boxes | tail -n 1)"
press Return
wait_boxes_gone
log "left-out message"
sleep 1
import -window root "$SMOKE_WORK/smoke-import.png"
# Fájl > Bezárás of the unsaved import: the save question (Igen, Nem, Mégse) comes.
focus "$main"
press alt+f z
wait_until 20 "no save question on closing" has_boxes
sleep 0.5
import -window root "$SMOKE_WORK/smoke-question.png"
# Mégse keeps the request open; Ctrl+S saves it.
press Escape
wait_boxes_gone
save_as "$SMOKE_WORK/docs/import.xml"

# Fájl > Megnyitás of the prepared Kft registration (the saved change request closes without a
# question), then Exportálás > Kérelemből > Nyilatkozat eltiltásról: every person ticked, OK, the
# save dialog.
focus "$main"
press alt+f n
w=$(wait_window "^(Open|Megnyitás)$" 20)
focus "$w"
xdotool type --delay 20 "$SMOKE_WORK/docs/kft-registration.xml"
press Return
sleep 1.5
# Ctrl+P: the section choice (Return is its "Nyomtatás..."), then the print dialog with its output
# file named: the whole request printed to a PDF.
focus "$main"
press ctrl+p
w=$(wait_window "^Rovatok kiválasztása$" 20)
focus "$w"
press Return
w=$(wait_window "^(Print|Nyomtatás)$" 20)
focus "$w"
xdotool mousemove --window "$w" 187 118 click 1
sleep 0.3
press ctrl+a
xdotool type --delay 20 "$SMOKE_WORK/docs/kft-registration.pdf"
import -window root "$SMOKE_WORK/smoke-request-print.png"
press Return
wait_until 30 "the request was not printed" printed "$SMOKE_WORK/docs/kft-registration.pdf" \
    "^Rovatok kiválasztása$"
sleep 1
log "request printed"
focus "$main"
press alt+x k
sleep 0.5
import -window root "$SMOKE_WORK/smoke-exports.png"
press n
w=$(wait_window "^Személyek kiválasztása$" 20)
focus "$w"
sleep 0.5
import -window root "$SMOKE_WORK/smoke-checklist.png"
press Return
save_export eltiltas.rtf

# Exportálás > Kérelemből > Aláírás-minta generálása: the one representative is chosen, the
# identity card number typed, OK, the save dialog.
focus "$main"
press alt+x k a
w=$(wait_window "^Személy kiválasztása$" 20)
focus "$w"
sleep 0.5
# The picker opens with the identity card number field focused.
xdotool type --delay 20 "AB123456"
press Tab Tab
xdotool type --delay 20 "123456XY"
import -window root "$SMOKE_WORK/smoke-specimen.png"
# OK stands at the bottom right of the picker (the number field keeps Return for itself).
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove --window "$w" $((WIDTH - 130)) $((HEIGHT - 20)) click 1
sleep 0.5
save_export alairas.rtf

# Fájl > Megnyitás of the file $1.
open_file() {
    local w
    focus "$main"
    press alt+f n
    w=$(wait_window "^(Open|Megnyitás)$" 20)
    focus "$w"
    xdotool type --delay 20 "$1"
    press Return
    wait_gone "^(Open|Megnyitás)$"
    sleep 1.5
}

# Ctrl+F4 closes the registration without a question (the exports changed nothing). Fájl >
# Megnyitás of the Kft founding document; Exportálás > Szerződésmintából > Tagjegyzék and
# Exportálás > Szerkeszthető szerződésminta: one director, so no choice comes before the save
# dialog.
focus "$main"
press ctrl+F4
sleep 0.8
no_boxes "closing the registration"
open_file "$SMOKE_WORK/docs/kft-founding.xml"
no_boxes "opening the founding document"
import -window root "$SMOKE_WORK/smoke-founding-open.png"
focus "$main"
press alt+x s t
save_export tagjegyzek.rtf
focus "$main"
press alt+x e
save_export alapito-okirat.rtf

# Fájl > Megnyitás of the Bt template: the founding document closes without a question (a template
# and a founding document are never open together), the old-format notice is confirmed, the chosen
# lawyer goes into the empty countersignature. Exportálás > Szerződésmintából > Alapításkori
# határozatok (one general partner: no choice) and Exportálás > Szerkeszthető szerződésminta.
open_file "$SMOKE_WORK/docs/bt-template.xml"
wait_until 20 "no old-format notice" has_boxes
focus "$(boxes | tail -n 1)"
press Return
wait_boxes_gone
import -window root "$SMOKE_WORK/smoke-bt.png"
focus "$main"
press alt+x s l
save_export hatarozatok.rtf
focus "$main"
press alt+x e
save_export bt-szerzodes.rtf

# Fájl > Kilépés: the template asks to be saved (Igen, Nem, Mégse; Igen focused): Tab, then Space
# on Nem.
focus "$main"
press alt+f k
wait_until 20 "no save question on quitting" has_boxes
sleep 0.5
import -window root "$SMOKE_WORK/smoke-quit.png"
focus "$(boxes | tail -n 1)"
press Tab space
wait_program_end program.log
