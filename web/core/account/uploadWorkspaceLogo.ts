import { APIClientError } from '../api/APIClientError';
import { apiPost, apiPut } from '../api/apiMethods';
import { API_ENDPOINTS } from '../api/endpoints';
import { uploadThroughAddress, type UploadAddress } from '../api/uploadThroughAddress';
import { loadWorkspaceProfile } from './loadWorkspaceProfile';
import { validateLogoFile } from './validateLogoFile';
import type { WorkspaceProfile } from './WorkspaceProfile';

interface LogoUploadAddress extends UploadAddress {
  s3_key: string;
}

/** Checks the file, sends it to a one-time upload address, attaches it, and loads the new logo into the cache. */
export async function uploadWorkspaceLogo(workspaceId: string, file: File): Promise<WorkspaceProfile> {
  const refusal = validateLogoFile(file);
  if (refusal) throw new Error(refusal);
  const id = encodeURIComponent(workspaceId);
  const profile = await uploadThroughAddress(file, {
    ask: (announced) => apiPost<LogoUploadAddress>(API_ENDPOINTS.workspaces.logoUploadUrl(id), announced),
    attach: (address) => apiPut<WorkspaceProfile>(API_ENDPOINTS.workspaces.logo(id), { s3_key: address.s3_key }),
    refused: (status) => new APIClientError('The logo could not be uploaded.', status, 'logo_upload_failed'),
  });
  await loadWorkspaceProfile(workspaceId, profile);
  return profile;
}
