/** The AI service's address from the build setting, without trailing slashes or a trailing `/api/ai`; empty when not set. */
export function aiBaseUrl(): string {
  const setting: unknown = import.meta.env.VITE_AI_BASE_URL;
  return typeof setting === 'string' ? setting.trim().replace(/\/+$/, '').replace(/\/api\/ai$/, '') : '';
}

export function isAiConfigured(): boolean {
  return aiBaseUrl() !== '';
}
