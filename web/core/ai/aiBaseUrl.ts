import { BUILD_SETTINGS } from '../config/buildSettings';

/** The AI service lives beside the REST service: the API base URL without trailing slashes or a trailing `/api/ai`. */
export function aiBaseUrl(apiBaseUrl: string = BUILD_SETTINGS.apiBaseUrl): string {
  return apiBaseUrl.trim().replace(/\/+$/, '').replace(/\/api\/ai$/, '');
}

export function isAiConfigured(apiBaseUrl?: string): boolean {
  return aiBaseUrl(apiBaseUrl) !== '';
}
