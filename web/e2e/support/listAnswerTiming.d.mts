// Types of the page scripts in listAnswerTiming.mjs, which the host's benchmark imports as plain JavaScript.
export function RECORD_LIST_REQUEST(pattern: string): void;
export function TIME_LIST_ANSWER(runs: number, done: (result: unknown) => void): Promise<void>;
