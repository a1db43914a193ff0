import { APIClientError } from '../api/APIClientError';
import { apiPost, apiPut } from '../api/apiMethods';
import { API_ENDPOINTS } from '../api/endpoints';
import { loadWorkspaceProfile } from './loadWorkspaceProfile';
import { validateLogoFile } from './validateLogoFile';
import type { WorkspaceProfile } from './WorkspaceProfile';

interface UploadAddress {
  upload_url: string;
  s3_key: string;
}

/** Checks the file, sends it to a one-time upload address, attaches it, and loads the new logo into the cache. */
export async function uploadWorkspaceLogo(workspaceId: string, file: File): Promise<WorkspaceProfile> {
  const refusal = validateLogoFile(file);
  if (refusal) throw new Error(refusal);
  const id = encodeURIComponent(workspaceId);
  const address = await apiPost<UploadAddress>(API_ENDPOINTS.workspaces.logoUploadUrl(id), {
    content_type: file.type,
    content_length: file.size,
  });
  // The address itself is the permission: no bearer token or tenant header goes with the bytes.
  const transfer = await fetch(address.upload_url, { method: 'PUT', headers: { 'Content-Type': file.type }, body: file });
  if (transfer.status < 200 || transfer.status > 299) {
    throw new APIClientError('The logo could not be uploaded.', transfer.status, 'logo_upload_failed');
  }
  const profile = await apiPut<WorkspaceProfile>(API_ENDPOINTS.workspaces.logo(id), { s3_key: address.s3_key });
  await loadWorkspaceProfile(workspaceId, profile);
  return profile;
}
