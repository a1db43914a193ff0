/** How a local service waits before it answers, so screens show their loading states; tests pass one that does not. */
export type LocalDelay = (ms: number) => Promise<void>;

export const realDelay: LocalDelay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
