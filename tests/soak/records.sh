# The data folders that scripts/soak starts from. Each function makes ./data. What a record leaves out, start-up fills
# in from the tables, so these stay right when the tables change.

fixtures=$root/tests/scenarios/fixtures
heroes=$(grep -vc '^#' "$root/content/tables/Hero.txt")
divisions=$(grep -vc '^#' "$root/content/tables/Division.txt")
top_level=$(grep -vc '^#' "$root/content/tables/HeroLv.txt")

# slots_in DIVISION: how many heroes may go into battle there.
slots_in() {
    awk -F'\t' -v division="$1" '
        $2 == "Id" { for (i = 1; i <= NF; ++i) if ($i == "SlotUnlock") column = i }
        !/^#/ && $2 <= division { slots += split($column, _, "|") }
        END { print slots }' "$root/content/tables/Division.txt"
}

# record DIVISION LEVELS WEALTH HERO...: the heroes are the line-up, with the main one first. LEVELS is a JSON list that
# is dealt out over the roster; WEALTH is the count of every item, and of every hero's cards.
record() {
    cp -r "$fixtures/agreed" data
    jq -n --argjson division "$1" --argjson levels "$2" --argjson wealth "$3" --argjson heroes "$heroes" '{userData: {
        divisionId: $division,
        rewardItemDataDic: ([range(1; 5) | {key: tostring, value: $wealth}] | from_entries),
        currentHeroInfoDic: ([range(1; $heroes + 1) |
            {key: tostring, value: {heroId: ., level: $levels[(. - 1) % ($levels | length)], num: $wealth}}] | from_entries),
        currentHeroSlotInfos: [$ARGS.positional[] | {heroSlotState: 3, heroId: .}]
    }}' --jsonargs "${@:4}" >data/player.json
}

new_record() { cp -r "$fixtures/agreed" data; }
rich_record() { record $((RANDOM % divisions + 1)) '[1, 0, 9, 0, 20]' 1000000 1; }
top_record() { record "$divisions" "[$top_level, $((top_level - 1))]" 200 $(seq "$heroes"); }
tutorial_record() { cp -r "$fixtures/tutorial" data; }

# any_record NUMBER: the four above, in turn.
any_record() {
    local kinds=(new rich top tutorial)
    "${kinds[$1 % ${#kinds[@]}]}_record"
}

# line_up NUMBER: counts through every main hero with every choice of the others.
line_up() {
    local main=$(($1 % heroes)) others=$(($1 / heroes)) step
    echo $((main + 1))
    for ((step = 1; step < heroes; ++step)); do
        if ((others >> (step - 1) & 1)); then echo $(((main + step) % heroes + 1)); fi
    done
}
