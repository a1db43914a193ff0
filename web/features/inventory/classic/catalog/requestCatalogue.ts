import { base64ToBytes } from '../../../../core/host/base64ToBytes';
import { invoke, isDesktopHost } from '../../../../core/host/hostBridge';
import { type CatalogueProviderKey, PAGE_CATALOGUE_PROVIDERS } from './pageCatalogueProviders';
import { withLookupTimeout } from './withLookupTimeout';

/** A provider's answer, or the names of the settings it lacks (then nothing was sent). */
export type CatalogueAnswer = { status: number; text: string } | { missing: string[] };

type HostAnswer = { status: number; body: string } | { missing: string[] };

async function fromPage(provider: CatalogueProviderKey, query: Array<[string, string]>, signal: AbortSignal): Promise<CatalogueAnswer> {
  const { missing, address, credential, headers } = PAGE_CATALOGUE_PROVIDERS[provider]();
  if (missing.length > 0) return { missing };
  const url = `${address}${new URLSearchParams([...query, credential])}`;
  const response = await fetch(url, { method: 'GET', headers: { ...headers, Accept: 'application/json' }, signal });
  return { status: response.status, text: await response.text() };
}

// The host adds the address and the credentials: none of them is in the page.
async function fromHost(provider: CatalogueProviderKey, query: Array<[string, string]>, signal: AbortSignal): Promise<CatalogueAnswer> {
  const given = new Promise<never>((_resolve, reject) => signal.addEventListener('abort', () => reject(signal.reason)));
  const answer = await Promise.race([invoke<HostAnswer>('plugin:catalogue|fetch', { provider, query }), given]);
  if ('missing' in answer) return answer;
  return { status: answer.status, text: new TextDecoder().decode(base64ToBytes(answer.body)) };
}

/** Sends one provider query (the provider adds its credential last); fails only when no answer came. */
export function requestCatalogue(provider: CatalogueProviderKey, query: Array<[string, string]>): Promise<CatalogueAnswer> {
  return withLookupTimeout((signal) => (isDesktopHost() ? fromHost : fromPage)(provider, query, signal));
}
