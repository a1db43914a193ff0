// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { apiDelete, apiGet, apiPatch, apiPost, apiPut } from '../api/apiMethods';
import { loadLogoImage } from './loadLogoImage';
import { loadWorkspaceProfile } from './loadWorkspaceProfile';
import { removeWorkspaceLogo } from './removeWorkspaceLogo';
import { updateWorkspaceProfile } from './updateWorkspaceProfile';
import { uploadWorkspaceLogo } from './uploadWorkspaceLogo';
import type { WorkspaceProfile } from './WorkspaceProfile';
import { workspaceProfileCache } from './workspaceProfileCache';

vi.mock('../api/apiMethods', () => ({ apiGet: vi.fn(), apiPatch: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiDelete: vi.fn() }));
vi.mock('./loadLogoImage', () => ({ loadLogoImage: vi.fn() }));

const LOGO = { dataUrl: 'data:image/png;base64,AA', width: 720, height: 180 };

const profile = (fields: Partial<WorkspaceProfile> = {}): WorkspaceProfile => ({
  name: 'Harbor Goods',
  business_name: null,
  address_line1: null,
  address_line2: null,
  city: null,
  state: null,
  postal_code: null,
  phone: null,
  email: null,
  tax_id: null,
  has_logo: false,
  ...fields,
});

/** A promise whose outcome the test decides. */
function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

// The cache lives for the module's life, as it does for the page's: each test takes its own ids.
let nextId = 0;
const freshId = () => `ws-${++nextId}`;

beforeEach(() => {
  vi.mocked(loadLogoImage).mockResolvedValue(LOGO);
});

afterEach(() => {
  vi.resetAllMocks();
  vi.unstubAllGlobals();
});

describe('loadWorkspaceProfile', () => {
  it('shares one request among callers, shows "loading" once, and never rejects', async () => {
    const id = freshId();
    const answer = deferred<WorkspaceProfile>();
    vi.mocked(apiGet).mockReturnValue(answer.promise);
    const seen: string[] = [];
    const stop = workspaceProfileCache.subscribe(() => seen.push(workspaceProfileCache.read(id).status));

    const first = loadWorkspaceProfile(id);
    const second = loadWorkspaceProfile(id);
    expect(second).toBe(first);
    expect(apiGet).toHaveBeenCalledTimes(1);
    expect(apiGet).toHaveBeenCalledWith(`/api/v1/workspaces/${id}`);
    answer.resolve(profile({ has_logo: true }));
    await first;
    stop();

    expect(seen).toEqual(['loading', 'ready']);
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile({ has_logo: true }), logo: LOGO });
  });

  it('encodes the workspace id into the path', async () => {
    vi.mocked(apiGet).mockResolvedValue(profile());
    await loadWorkspaceProfile('a/b?c');
    expect(apiGet).toHaveBeenCalledWith('/api/v1/workspaces/a%2Fb%3Fc');
  });

  it('does not ask for the logo of a profile without one', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockResolvedValue(profile());
    await loadWorkspaceProfile(id);
    expect(loadLogoImage).not.toHaveBeenCalled();
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile() });
  });

  it('becomes ready without a logo when the logo cannot be read', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockResolvedValue(profile({ has_logo: true }));
    vi.mocked(loadLogoImage).mockRejectedValue(new Error('The logo could not be read.'));
    await loadWorkspaceProfile(id);
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile({ has_logo: true }) });
  });

  it('keeps the earlier profile and logo through a failed refresh, which never shows "loading"', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockResolvedValueOnce(profile({ has_logo: true }));
    await loadWorkspaceProfile(id);

    const failure = new APIClientError('Service unavailable', 503);
    vi.mocked(apiGet).mockRejectedValueOnce(failure);
    const seen: string[] = [];
    const stop = workspaceProfileCache.subscribe(() => seen.push(workspaceProfileCache.read(id).status));
    await expect(loadWorkspaceProfile(id)).resolves.toBeUndefined();
    stop();

    expect(seen).toEqual(['ready', 'error']);
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'error', profile: profile({ has_logo: true }), logo: LOGO, error: failure });
  });

  it('clears an earlier error on the next success', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockRejectedValueOnce(new Error('offline'));
    await loadWorkspaceProfile(id);
    expect(workspaceProfileCache.read(id).status).toBe('error');
    vi.mocked(apiGet).mockResolvedValueOnce(profile());
    await loadWorkspaceProfile(id);
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile() });
  });

  it('runs a load with a passed-in profile beside a running one, and the later write wins', async () => {
    const id = freshId();
    const stale = deferred<WorkspaceProfile>();
    vi.mocked(apiGet).mockReturnValue(stale.promise);
    const older = loadWorkspaceProfile(id);
    const newer = loadWorkspaceProfile(id, profile({ business_name: 'Fresh' }));
    expect(newer).not.toBe(older);
    await newer;
    expect(workspaceProfileCache.read(id).profile?.business_name).toBe('Fresh');

    // The older answer arrives last; written last, it wins.
    stale.resolve(profile({ business_name: 'Stale' }));
    await older;
    expect(workspaceProfileCache.read(id).profile?.business_name).toBe('Stale');
    expect(apiGet).toHaveBeenCalledTimes(1);
  });

  it('leaves the other workspaces alone', async () => {
    const [a, b] = [freshId(), freshId()];
    vi.mocked(apiGet).mockResolvedValue(profile());
    await loadWorkspaceProfile(a);
    expect(workspaceProfileCache.read(b)).toEqual({ status: 'idle' });
    expect(workspaceProfileCache.read(undefined)).toEqual({ status: 'idle' });
  });
});

describe('changes to the profile and logo', () => {
  it('updates the profile and keeps the cached logo', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockResolvedValue(profile({ has_logo: true }));
    await loadWorkspaceProfile(id);
    vi.mocked(apiPatch).mockResolvedValue(profile({ has_logo: true, phone: '555' }));
    await expect(updateWorkspaceProfile(id, { phone: '555' })).resolves.toMatchObject({ phone: '555' });
    expect(apiPatch).toHaveBeenCalledWith(`/api/v1/workspaces/${id}`, { phone: '555' });
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile({ has_logo: true, phone: '555' }), logo: LOGO });
  });

  it('writes nothing when the update fails', async () => {
    const id = freshId();
    vi.mocked(apiPatch).mockRejectedValue(new APIClientError('Forbidden', 403));
    await expect(updateWorkspaceProfile(id, { phone: '1' })).rejects.toMatchObject({ statusCode: 403 });
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'idle' });
  });

  it('removes the logo from the cache with the answer', async () => {
    const id = freshId();
    vi.mocked(apiGet).mockResolvedValue(profile({ has_logo: true }));
    await loadWorkspaceProfile(id);
    vi.mocked(apiDelete).mockResolvedValue(profile());
    await removeWorkspaceLogo(id);
    expect(apiDelete).toHaveBeenCalledWith(`/api/v1/workspaces/${id}/logo`);
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile() });
  });
});

describe('uploadWorkspaceLogo', () => {
  const png = (size = 4) => new File([new Uint8Array(size)], 'logo.png', { type: 'image/png' });

  it('asks for an address, sends the bytes there without credentials, attaches the key and loads the new logo', async () => {
    const id = freshId();
    vi.mocked(apiPost).mockResolvedValue({ upload_url: 'https://uploads.example/u/TOKEN', s3_key: 'logos/k.png' });
    vi.mocked(apiPut).mockResolvedValue(profile({ has_logo: true }));
    const transfer = vi.fn(async () => new Response(null, { status: 200 }));
    vi.stubGlobal('fetch', transfer);

    await expect(uploadWorkspaceLogo(id, png())).resolves.toEqual(profile({ has_logo: true }));

    expect(apiPost).toHaveBeenCalledWith(`/api/v1/workspaces/${id}/logo/upload-url`, { content_type: 'image/png', content_length: 4 });
    expect(transfer).toHaveBeenCalledWith('https://uploads.example/u/TOKEN', expect.objectContaining({ method: 'PUT', headers: { 'Content-Type': 'image/png' } }));
    expect(apiPut).toHaveBeenCalledWith(`/api/v1/workspaces/${id}/logo`, { s3_key: 'logos/k.png' });
    expect(apiGet).not.toHaveBeenCalled();
    expect(workspaceProfileCache.read(id)).toEqual({ status: 'ready', profile: profile({ has_logo: true }), logo: LOGO });
  });

  it.each<[string, File, string]>([
    ['a GIF', new File(['GIF89a'], 'a.gif', { type: 'image/gif' }), 'Use a PNG, JPEG or WebP image.'],
    ['a PNG over 2 MB', new File([new Uint8Array(2_097_153)], 'big.png', { type: 'image/png' }), 'The logo must be 2 MB or smaller.'],
  ])('refuses %s before any request', async (_title, file, message) => {
    const transfer = vi.fn();
    vi.stubGlobal('fetch', transfer);
    await expect(uploadWorkspaceLogo(freshId(), file)).rejects.toThrow(message);
    expect(apiPost).not.toHaveBeenCalled();
    expect(transfer).not.toHaveBeenCalled();
  });

  it.each([403, 500, 302])('turns a transfer answered %i into logo_upload_failed and attaches nothing', async (status) => {
    vi.mocked(apiPost).mockResolvedValue({ upload_url: 'https://uploads.example/u/T', s3_key: 'k' });
    vi.stubGlobal('fetch', vi.fn(async () => new Response(null, { status })));
    const failure = await uploadWorkspaceLogo(freshId(), png()).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(APIClientError);
    expect(failure).toMatchObject({ message: 'The logo could not be uploaded.', statusCode: status, errorCode: 'logo_upload_failed' });
    expect(apiPut).not.toHaveBeenCalled();
  });

  it('passes a transfer that cannot be made on as it is', async () => {
    vi.mocked(apiPost).mockResolvedValue({ upload_url: 'https://elsewhere.example/u', s3_key: 'k' });
    const refused = new TypeError('Failed to fetch');
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(refused)));
    await expect(uploadWorkspaceLogo(freshId(), png())).rejects.toBe(refused);
    expect(apiPut).not.toHaveBeenCalled();
  });
});
