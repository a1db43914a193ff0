import type { BrandLogoImage } from '../branding/DocumentBrand';
import type { WorkspaceProfile } from './WorkspaceProfile';

export type WorkspaceProfileStatus = 'idle' | 'loading' | 'ready' | 'error';

export interface WorkspaceProfileEntry {
  status: WorkspaceProfileStatus;
  /** The last profile received; kept through later failures. */
  profile?: WorkspaceProfile;
  /** Absent when there is no logo or it could not be read. */
  logo?: BrandLogoImage;
  /** Only with status "error". */
  error?: unknown;
}
