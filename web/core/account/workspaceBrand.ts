import type { BrandLogoImage, DocumentBrand } from '../branding/DocumentBrand';
import type { WorkspaceProfile } from './WorkspaceProfile';

type Part = string | null | undefined;

const present = (part: Part): part is string => typeof part === 'string' && part.trim() !== '';
const joined = (parts: Part[], separator: string) => parts.filter(present).join(separator);

/** The document brand of a profile: its business name (else workspace name), logo and contact lines. */
export function workspaceBrand(profile: WorkspaceProfile, logo?: BrandLogoImage): DocumentBrand {
  const lines: Part[] = [
    profile.address_line1,
    profile.address_line2,
    joined([profile.city, joined([profile.state, profile.postal_code], ' ')], ', '),
    joined([profile.phone, profile.email], ' · '),
    present(profile.tax_id) ? `Tax ID ${profile.tax_id}` : undefined,
  ];
  const brand: DocumentBrand = {
    name: present(profile.business_name) ? profile.business_name : profile.name,
    details: lines.filter(present),
  };
  if (logo) brand.logo = logo;
  return brand;
}
