# bash completion of zervtag: its commands, each command's options, the formats of
# render --format, and file names for the operands (dialog files often have no
# extension, so every file is offered).

_zervtag() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" i ended=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        local word=${COMP_WORDS[i]}
        if [[ ! $ended ]]; then
            case $word in
            --) ended=1; continue ;;
            --format) ((i++)); continue ;;
            -?*) continue ;;
            esac
        fi
        [[ $command ]] || command=$word
    done
    if [[ $prev == --format && ! $ended ]]; then
        COMPREPLY=($(compgen -W "png jpg jpeg bmp ppm pgm pbm xbm xpm ico cur" -- "$cur"))
        return
    fi
    if [[ $cur == -* && ! $ended ]]; then
        local options="--help"
        case $command in
        "") options+=" --version" ;;
        check) options+=" --lint" ;;
        render) options+=" --format" ;;
        diff) options+=" --quiet" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "export import check render diff" -- "$cur"))
        return
    fi
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _zervtag zervtag
