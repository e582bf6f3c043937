# One function for each part of scripts/soak. It gets the round's number, runs in an empty folder with RANDOM seeded by
# that number, and fails with the first command that does. Its last line of output goes into the report.

# The tutorial battle has to be played to its end.
patience=600

fail() {
    echo "$1"
    return 1
}

# drive SEED [SCRIPT]
drive() { "$bin/orvane-drive" --data-dir data --now 1800000000 --seed "$1" "${2:-script}" 2>log; }

# start_up: lets start-up complete the record. From then on, any repair shows that the game has stored a bad one.
start_up() { echo "until UIMainForm" | drive 1 /dev/stdin; }
check_no_repairs() { ! grep -E 'repaired|unreadable|backup' log || fail "The stored record was not sound"; }

# The menu is whole, and nothing of another screen has stayed behind it.
to_menu() {
    printf '%s\n' "menu $patience" "until UIMainForm/battle_toggle 0"
    printf 'gone %s 1\n' UIHeroForm UIBattleMatchForm UIBattlingForm UIBattleExitForm UISettlementForm
}
start_battle() { to_menu && printf '%s\n' "tap UIBattlePrepareForm/battle_btn" "until UIBattlingForm"; }
whole_match() {
    start_battle
    printf '%s\n' "autoplay $patience" "until UISettlementForm" "menu"
}

# Five minutes of random input, with some real play between, so that it also meets grown armies and won matches.
round_monkey() {
    local bouts=5 seconds=60 bout
    [[ ! $short ]] || bouts=1 seconds=20
    any_record "$1"
    start_up
    {
        printf '%s\n' "drawing 20" "until UIMainForm"
        for ((bout = 0; bout < bouts; ++bout)); do
            echo "monkey $seconds"
            case $((bout + 1 < bouts ? RANDOM % 5 : -1)) in
                0) echo "restart" ;;
                1) to_menu ;;
                2) printf '%s\n' "menu $patience" "advance 86400" "restart" && start_battle && echo "autoplay 25" ;;
            esac
        done
        [[ $short ]] || to_menu
        echo "restart" && to_menu
    } >script
    drive "$1"
    check_no_repairs
}

# The divisions in turn. The upper ten have every slot, so 200 rounds bring each line-up to them.
round_matches() {
    local division=$(($1 % divisions + 1))
    local level=$((1 + RANDOM % (division * top_level / divisions)))
    local army=$(line_up $(($1 / divisions * 10 + division)) | head -n "$(slots_in $division)" | xargs)
    record $division "[$level]" 100 $army
    { echo "drawing 60" && whole_match; } >script
    drive "$1"
    echo "division $division, heroes $army at level $level"
}

# Slow and uneven frames, a window that changes shape, and a clock that jumps by up to a century either way.
round_rough() {
    local paces=(0.1 0.1 0.1 0.05 0.013) jumps=(61 7200 90000 40000000 3200000000)
    upset() {
        echo "pace ${paces[RANDOM % ${#paces[@]}]}"
        echo "resize $((RANDOM % 2000 + 1)) $((RANDOM % 2000 + 1))"
        echo "advance $((jumps[RANDOM % ${#jumps[@]}] * (RANDOM % 2 * 2 - 1)))"
    }
    local battle bout
    record $((RANDOM % divisions + 1)) "[$top_level]" 35 $(line_up $RANDOM | head -n 2)
    {
        echo "drawing 10"
        for battle in 1 2; do
            start_battle
            echo "autoplay 1"
            for bout in 1 2 3; do upset && echo "drag 90 $((RANDOM % 200 - 100)) 2"; done
            printf '%s\n' "pace 0.1" "menu"
            start_battle
            echo "autoplay $patience"
            [[ ! $short ]] || break
        done
        for bout in 1 2 3 4; do
            upset && printf '%s\n' "monkey 8" "restart"
            upset && to_menu
        done
    } >script
    drive "$1"
}

# A folder that is full or read-only, with a record in it or none. Failed saves are reported, nothing else is, the game
# plays on, and what was stored stays as it was.
round_folder() {
    rich_record
    start_up
    (($1 / 2 % 2)) && rm data/player.json*
    mv data before
    mkdir data
    { echo "pace 0.05" && whole_match && printf '%s\n' "monkey 60" "menu" "restart" "menu" "record"; } >script
    local spoil=('cat /dev/zero >data/filler 2>/dev/null' 'mount -o remount,ro data')
    export bin && export -f drive
    unshare --map-root-user --mount bash -c "mount -t tmpfs -o size=1m tmpfs data && cp before/* data || exit
        ${spoil[$1 % 2]}
        drive $1 >printed
        cp -r data after"
    [[ -s printed ]] || fail "The script was not played to its end"
    grep -q 'error: Can not save' log || fail "No failed save was reported"
    ! grep -vE 'warning: |error: .*(Can not|Cannot) (save|write)' log || fail "More than the saves went wrong"
    diff -r -x filler -x analytics.jsonl before after
}

# The real program, in a window that is resized again and again while a battle runs.
round_window() {
    top_record
    mkfifo display
    Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 3>display 2>/dev/null &
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    # The display's libraries keep memory for good.
    export DISPLAY=:$(head -1 display) XDG_RUNTIME_DIR=$PWD ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0

    local x y width height
    read -r x y width height < <(printf '%s\n' "menu" "tree UIBattlePrepareForm/battle_btn" | drive 1 /dev/stdin |
        sed -n '1s/.*\[\(.*\),\(.*\) \(.*\)x\(.*\)\].*/\1 \2 \3 \4/p')
    stamina() { jq '.userData.rewardItemDataDic["3"]' data/player.json; }
    local before=$(stamina)

    "$bin/orvane" --data-dir data --size 375x780 --seed "$1" 2>log &
    local game=$! tries
    local window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game)
    for ((tries = 120; $(stamina) == before; --tries)); do
        ((tries > 0)) || fail "No battle began"
        xdotool mousemove --window "$window" $(((x + width / 2) / 2)) $((780 - (y + height / 2) / 2)) click 1 sleep 1
    done
    for ((tries = 0; tries < 60; ++tries)); do
        xdotool mousemove --window "$window" 100 200 mousedown 1 mousemove_relative 40 40 \
            windowsize "$window" $((RANDOM % 1500 + 20)) $((RANDOM % 1100 + 20)) sleep 1 mouseup 1
    done
    kill $game
    wait $game
    ! grep -v 'warning: ' log || fail "Errors were logged"
}

# Kills the game 25 times while it plays and saves. Diamonds only ever rise here, and the game prints its record each
# time that a save has reached the disk, so the next start must find at least those of the last whole line.
round_kills() {
    local kills=25 kill bout least=0 mid_write=0
    [[ ! $short ]] || kills=3
    rich_record
    echo '{"Agreement": true, "DeveloperPanel": true}' >data/settings.json
    start_up
    {
        printf '%s\n' "pace 0.1" "until UIMainForm" "record" "menu"
        for ((bout = 0; bout < 100; ++bout)); do
            echo "tap UIMainForm/gmBtn"
            printf 'tap UIMainForm/gmDiamondBtn\n%.0s' 1 2 3
            printf 'tap UIMainForm/gmDiamondBtn\nflush\nrecord\n%.0s' 1 2 3
            printf '%s\n' "tap UIMainForm/gmStaminaBtn" "tap UIMainForm/gmBtn"
            start_battle
            printf '%s\n' "autoplay $((RANDOM % 3 + 1))" "menu"
        done
    } >script
    diamonds() { jq -R 'fromjson? | .rewardItemDataDic["2"]'; }

    mkfifo printed
    for ((kill = 0; kill <= kills; ++kill)); do
        "$bin/orvane-drive" --data-dir data --seed $RANDOM script >printed 2>log &
        local game=$! loaded
        {
            read -r loaded || fail "The game did not start"
            cat >rest &
        } <printed
        sleep "0.$(printf %03d $((RANDOM % 300)))"
        kill -KILL $game || fail "The game ended by itself"
        wait 2>/dev/null
        (($(diamonds <<<"$loaded") >= least)) || fail "The record is older than the last finished save"
        [[ ! -s log ]] || fail "Something was logged"
        least=$({ echo "$loaded" && cat rest; } | diamonds | tail -1)
        if compgen -G 'data/*.new' >/dev/null && ((kill < kills)); then ((++mid_write)); fi
    done
    echo "$kills kills, $mid_write of them with a file half written"
}

# Eighty matches in one game. The pools and the caches grow until they have met the largest battles, which at the top
# division takes some forty matches; after that the heap must stay where it is, so the last twenty are held against the
# fourth and fifth tens.
round_memory() {
    local match
    record "$divisions" "[$top_level]" 1000 $(seq "$heroes")
    { echo "drawing 60" && for match in {1..80}; do whole_match && echo "memory"; done; } >script
    drive "$1" >memory
    awk '{ heap[int((NR - 1) / 10)] += $1 / 10; resident = $2 }
        END {
            printf "heap in KB by tens of matches:"
            for (ten = 0; ten < 8; ++ten) printf " %d", heap[ten]
            printf "; at most %d KB resident\n", resident
            # One battle on a big map moves the mean of ten by a few per cent, so twenties are held against each other.
            exit heap[6] + heap[7] > (heap[3] + heap[4]) * 1.05
        }' memory
}

# seed_tables FOLDER ENDING: a fuzzed table's first byte picks its row class, so each table comes with every such byte.
seed_tables() {
    local table byte
    for table in "$1"/*"$2"; do
        for byte in {0..31}; do
            { printf "\\$(printf %o $byte)" && head -c 2000 "$table"; } >"corpus/$byte-${table##*/}"
        done
    done
}

# Ten minutes of one fuzz target, from the game's own content.
round_fuzz() {
    local targets=("$root"/tests/fuzz/*_fuzz.cpp) cooked=$root/build/release/Assets/GameMain
    local target=$(basename "${targets[$1 % ${#targets[@]}]}" .cpp)
    mkdir corpus
    case $target in
        binary_table_fuzz) seed_tables "$cooked/DataTables" .bytes ;;
        text_table_fuzz) seed_tables "$root/content/tables" .txt ;;
        config_fuzz) cp "$cooked"/Configs/*.txt corpus ;;
        dictionary_fuzz) cp "$cooked"/Configs/*.json corpus ;;
        save_fuzz)
            top_record
            cp data/player.json "$root"/tests/fixtures/*.json corpus
            cp "$fixtures/tutorial/player.json" corpus/tutorial.json
            ;;
        *) fail "There are no seeds for $target" ;;
    esac
    "$bin/$target" -max_total_time=600 -timeout=60 -verbosity=0 -print_final_stats=1 corpus 2>log
    echo "$target: $(sed -n 's/^stat::number_of_executed_units: //p' log) inputs"
}
