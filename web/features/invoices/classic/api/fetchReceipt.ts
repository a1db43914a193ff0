import { APIClientError } from '../../../../core/api/APIClientError';
import { API_CONFIG, getApiBaseUrl } from '../../../../core/api/apiConfig';
import { currentTenantId, getAuthToken } from '../../../../core/api/authProviders';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { CLASSIC_MEDIA_TYPE } from '../../../../core/classic/classicMediaType';

export const RECEIPT_RETRY_DELAY_MS = 900;

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function receiptHeaders(): Promise<Record<string, string>> {
  // Receipts are the older screens' own: the service keeps them for requests that ask for that shape.
  const accept = { Accept: CLASSIC_MEDIA_TYPE };
  const token = await getAuthToken();
  if (!token) return accept;
  // A user of several workspaces is told apart by the tenant header, as the REST client sends it.
  const tenant = currentTenantId();
  return { ...accept, Authorization: `Bearer ${token}`, ...(tenant ? { 'X-Tenant-ID': tenant } : {}) };
}

/** One request whose time-out also covers reading the PDF, so a stalled answer never spins for good. */
async function getOnce(url: string, headers: Record<string, string>): Promise<{ status: number; bytes?: Uint8Array }> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), API_CONFIG.timeout);
  try {
    const response = await fetch(url, { headers, signal: controller.signal });
    return response.ok ? { status: response.status, bytes: new Uint8Array(await response.arrayBuffer()) } : { status: response.status };
  } finally {
    clearTimeout(timer);
  }
}

/** A payment's receipt PDF; a receipt not made yet (404) is asked once more after a short wait. */
export async function fetchReceipt(invoiceId: string, paymentId: string): Promise<Uint8Array> {
  const url =
    getApiBaseUrl() + API_ENDPOINTS.invoices.paymentReceipt(encodeURIComponent(invoiceId), encodeURIComponent(paymentId));
  const headers = await receiptHeaders();
  let response = await getOnce(url, headers);
  if (response.status === 404) {
    await wait(RECEIPT_RETRY_DELAY_MS);
    response = await getOnce(url, headers);
  }
  if (!response.bytes) throw new APIClientError(`Request failed (HTTP ${response.status})`, response.status);
  return response.bytes;
}
