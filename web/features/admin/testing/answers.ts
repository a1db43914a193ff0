import { vi } from 'vitest';

export interface Pending {
  path: string;
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

/** Requests that wait until the test answers them, in any order it likes. */
export function deferredAnswers() {
  const pending: Pending[] = [];
  const request = vi.fn(
    (path: string) =>
      new Promise<unknown>((resolve, reject) => {
        pending.push({ path, resolve, reject });
      }),
  );
  const take = (path: string): Pending => {
    const index = pending.findIndex((entry) => entry.path === path);
    if (index < 0) throw new Error(`no request waits for ${path}; waiting: ${pending.map((entry) => entry.path).join(', ')}`);
    return pending.splice(index, 1)[0];
  };
  return { request, pending, take };
}
