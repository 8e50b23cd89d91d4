# Sourced by the benchmark runners: a command line they cannot use ends them before any work, with
# what was wrong, their usage line ($usage) and exit status 2.
refuse()
{
    echo "$(basename "$0"): $1" >&2
    echo "usage: $usage" >&2
    exit 2
}
