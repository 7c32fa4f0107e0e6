// Random review sequences scheduled by ts-fsrs, the reference implementation of FSRS,
// as the table that quiz/fsrs.cpp is tested against (tests/data/fsrs_cases.tsv).
// Run by hand with Node (see README.md); the tests read only the committed table.
//
//   node make-cases.mjs                        the table, on standard output
//   node make-cases.mjs --short-term-figures   what ts-fsrs's short-term scheduler
//                                              would do differently on the same answers

import { createEmptyCard, forgetting_curve, fsrs, FSRSVersion, Rating, State } from 'ts-fsrs';

const sequenceCount = 1000;
const maxReviews = 10;
const seed = 27;
const day = 86400;

// As quiz/fsrs.h: the default weights, retention 0.9, at most 36500 days, no fuzz,
// whole days only.
const longTerm = fsrs({ request_retention: 0.9, maximum_interval: 36500, enable_fuzz: false, enable_short_term: false });

// mulberry32: a small seeded generator, so the table comes out the same on every run.
function generator(s) {
    return () => {
        s = (s + 0x6d2b79f5) | 0;
        let t = Math.imul(s ^ (s >>> 15), 1 | s);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const random = generator(seed);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));

// Seconds until the next review: within a few hours, anywhere from five minutes to 400
// days (spread evenly over the logarithm), or near the time the card fell due.
function gap(card, seconds) {
    const pick = random();
    if (pick < 0.2) return between(60, 6 * 3600);
    if (pick < 0.6) return Math.round(300 * Math.exp(random() * Math.log((400 * day) / 300)));
    const dueIn = card.due.getTime() / 1000 - seconds;
    return Math.max(60, Math.min(500 * day, Math.round(dueIn * (0.7 + 0.6 * random()))));
}

// One review: the card after it, and the chance of recall just before it by ts-fsrs's
// forgetting curve over the fractional days since the last review (0 for a new card).
function review(scheduler, card, seconds, grade) {
    const now = new Date(seconds * 1000);
    const recall = card.state === State.New ? 0
        : forgetting_curve(scheduler.parameters.w, (now.getTime() - card.last_review.getTime()) / (day * 1000), card.stability);
    return { seconds, grade, recall, card: scheduler.next(card, now, grade).card };
}

// Each sequence is a card from new, answered at random grades after random gaps, from a
// random second of 2020 to 2029 (UTC) on.
function sequences() {
    const all = [];
    for (let n = 0; n < sequenceCount; ++n) {
        let seconds = between(Date.UTC(2020, 0, 1) / 1000, Date.UTC(2030, 0, 1) / 1000 - 1);
        let card = createEmptyCard(new Date(seconds * 1000));
        const reviews = [];
        for (let count = between(1, maxReviews); count > 0; --count) {
            const done = review(longTerm, card, seconds, between(Rating.Again, Rating.Easy));
            reviews.push(done);
            card = done.card;
            seconds += gap(card, seconds);
        }
        all.push(reviews);
    }
    return all;
}

function printTable(all) {
    console.log(`# ts-fsrs ${FSRSVersion}, enable_short_term false, enable_fuzz false, seed ${seed}`);
    console.log('# sequence\treview_time\tgrade\trecall_before\tstability\tdifficulty\tstate\tscheduled_days\tdue');
    all.forEach((reviews, n) => {
        for (const { seconds, grade, recall, card } of reviews) {
            console.log([n, seconds, grade, recall, card.stability, card.difficulty, card.state,
                card.scheduled_days, card.due.getTime() / 1000].join('\t'));
        }
    });
}

// The same answers at the same times through the short-term scheduler with its default
// learning steps: how many come due within the day, and how far its memory state drifts.
function printShortTermFigures(all) {
    const shortTerm = fsrs({ request_retention: 0.9, maximum_interval: 36500, enable_fuzz: false, enable_short_term: true });
    let answers = 0, withinDay = 0, stepping = 0, differentDue = 0, stabilityRatio = [];
    for (const reviews of all) {
        let card = createEmptyCard(new Date(reviews[0].seconds * 1000));
        for (const long of reviews) {
            card = review(shortTerm, card, long.seconds, long.grade).card;
            ++answers;
            if (card.due.getTime() - long.seconds * 1000 < day * 1000) ++withinDay;
            if (card.state === State.Learning || card.state === State.Relearning) ++stepping;
            if (card.due.getTime() !== long.card.due.getTime()) ++differentDue;
        }
        stabilityRatio.push(card.stability / reviews[reviews.length - 1].card.stability);
    }
    stabilityRatio.sort((a, b) => a - b);
    const at = (q) => stabilityRatio[Math.floor(q * (stabilityRatio.length - 1))].toFixed(3);
    console.log(`${answers} answers in ${all.length} sequences, ts-fsrs ${FSRSVersion}`);
    console.log(`short-term: due within a day ${withinDay}, in learning or relearning steps ${stepping}, due not as long-term ${differentDue}`);
    console.log(`final stability short-term / long-term: min ${at(0)}, median ${at(0.5)}, max ${at(1)}`);
}

const all = sequences();
if (process.argv.includes('--short-term-figures')) printShortTermFigures(all);
else printTable(all);
