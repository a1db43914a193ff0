export function environmentName(): string {
  return import.meta.env.PROD ? 'production' : import.meta.env.MODE;
}

export function isDevelopment(): boolean {
  return environmentName() === 'development';
}

/** Development-build tracing; a release build writes nothing. */
export function debugLog(channel: string, message: string, ...values: unknown[]): void {
  if (!isDevelopment()) return;
  console.debug(`[QMH][${channel}] ${message}`, ...values);
}
