"""The play scripts that leave a level between a task's goal and the shell's answer to it, and then
finish the level. Each is cut from one of the level's playthroughs at the last step of a task
(the last drop onto the step clip that the level module names for it), where it leaves the level
at one of three moments and plays on once it is back:

- at once after the drop, while the panel's animation is still on its way to the step that
  raises the task (level selection and the level again);
- on the tick page, 1.5 s after the drop (level selection and the level again);
- while the advert of the task's stage is on show, which covers the whole screen: the game
  stops there and starts again on the same storage (the scripts tasks_left_advert_*).

The level module gives TASKS_LEFT_FROM (the playthrough's script name and its mode) and
TASK_LAST_STEPS (each task's record key -> the target of its last drop), in the tasks' order.
"""
from play_script import actions, exit_level, open_level, save_file

NAMES = {"goal": "at once after its last drop", "tick": "on its tick page"}


def task_cut(lines, key, target):
    """Where the task's last drop is, the room it is made in, and the line that sees it answered."""
    raised = lines.index("expect record %s 1" % key)
    drop = max(i for i in range(raised) if lines[i].startswith("drag ") and lines[i].split()[2] == target)
    room = [l for l in lines[:drop] if l.startswith("expect @level label main")][-1].split()[-1]
    answered = lines.index("expect record %s 2" % key)
    return drop, room, answered


def answered_again(key):
    return ["# The task's tick page again, and the shell's answer after its stage.",
            "expect @level.taskcompl visible true", "wait 20000", "expect record %s 2" % key]


def leave(level, key, moment, room):
    """Leaves the level at `moment` of the task and comes back to it."""
    out = []
    if moment == "tick":
        out += ["wait 1500", "expect record %s 1" % key, "expect @level.taskcompl visible true"]
    out += exit_level()
    return out + open_level(level) + ["expect @level label " + room] + answered_again(key)


def until_advert(level, key):
    """Plays on to the advert of the task's stage, the record written as the advert opened."""
    return ["wait 6000", "expect shell _isTaskCompletionStage true",
            "expect file %s Game%d.%s 1" % (save_file(level), level, key)]


def started_again(key, room):
    return (["wait 8100", "expect @shell label Title", "tap start_mc", "wait 2100",
             "expect @level label " + room] + answered_again(key))


def scripts(level, module, playthroughs):
    """The scripts as (name, lines), cut from the level's playthrough in `playthroughs` (name ->
    lines)."""
    source, mode = module.TASKS_LEFT_FROM
    lines = actions(playthroughs[source])
    tasks = list(module.TASK_LAST_STEPS.items())
    cuts = [task_cut(lines, key, target) for key, target in tasks]
    # The playthrough in pieces: up to the first task's last drop, from each task's answer to the
    # next task's last drop, and from the last task's answer to the end.
    pieces = [lines[:cuts[0][0] + 1]]
    pieces += [lines[a + 1:d + 1] for (_, _, a), (d, _, _) in zip(cuts, cuts[1:])]
    pieces.append(lines[cuts[-1][2] + 1:])
    keys = [key for key, _ in tasks]
    rooms = [room for _, room, _ in cuts]

    def left(moments):
        said = ", ".join("task %d %s" % (k + 1, NAMES[m]) for k, m in enumerate(moments))
        head = ["# Level %d in %s mode, left and entered again between each task's last drop and the" %
                (level, mode),
                "# shell's answer: %s. Each task" % said,
                "# is answered once it is back, and the level is finished. Cut from %s.play by" % source,
                "# tools/playthroughs.py."]
        out = head + pieces[0]
        for k, m in enumerate(moments):
            out += leave(level, keys[k], m, rooms[k]) + pieces[k + 1]
        return out

    # Each task left at the other moment than the one before it, starting with either.
    out = []
    for start in ("goal", "tick"):
        moments = [("goal", "tick")[(k + (start == "tick")) % 2] for k in range(len(tasks))]
        out.append(("tasks_left_" + "_then_".join(moments), left(moments)))

    storage = "# storage: level%d-tasks-left-advert" % level
    out.append(("tasks_left_advert_1", [
        storage,
        "# Level %d in %s mode up to task 1's last drop; the game stops while the advert of" % (level, mode),
        "# the task's stage is on show. Cut from %s.play by tools/playthroughs.py." % source]
        + pieces[0] + until_advert(level, keys[0])))
    for k in range(1, len(tasks)):
        middle = pieces[k]
        out.append(("tasks_left_advert_%d" % (k + 1), [
            storage,
            "# The game started again: task %d is answered, the level played on to task %d's last" % (k, k + 1),
            "# drop, and the game stops while that advert is on show."]
            + started_again(keys[k - 1], rooms[k - 1]) + middle[:-1]
            + ["# The last advert long enough ago for the stage to show one again.",
               "set shell numLastAdsSeenTime 0"] + middle[-1:] + until_advert(level, keys[k])))
    out.append(("tasks_left_advert_%d" % (len(tasks) + 1), [
        storage,
        "# The game started again: task %d is answered and the level is finished." % len(tasks)]
        + started_again(keys[-1], rooms[-1]) + pieces[-1]))
    return out
