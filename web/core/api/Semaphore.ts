/** A counting semaphore whose waiters are served first come, first served. */
export class Semaphore {
  readonly maxConcurrency: number;
  available: number;
  readonly waiters: Array<() => void> = [];

  constructor(maxConcurrency: number) {
    if (!Number.isInteger(maxConcurrency) || maxConcurrency <= 0) {
      throw new Error('Semaphore maxConcurrency must be a positive integer');
    }
    this.maxConcurrency = maxConcurrency;
    this.available = maxConcurrency;
  }

  get free(): number {
    return this.available;
  }

  get pending(): number {
    return this.waiters.length;
  }

  acquire(): Promise<void> {
    if (this.available > 0) {
      this.available -= 1;
      return Promise.resolve();
    }
    return new Promise((resolve) => this.waiters.push(resolve));
  }

  release(): void {
    const next = this.waiters.shift();
    if (next) {
      next();
      return;
    }
    this.available = Math.min(this.available + 1, this.maxConcurrency);
  }

  async run<T>(fn: () => Promise<T> | T): Promise<T> {
    await this.acquire();
    try {
      return await fn();
    } finally {
      this.release();
    }
  }
}
