import { useStorefront } from '../app/StorefrontContext';
import { storefrontInitials } from './storefrontInitials';

/** The shop's logo, or its initials in a square mark, then its name. */
export function StorefrontBrand() {
  const { site } = useStorefront();
  return (
    <>
      {site.logoUrl ? (
        <img className="sf-brand-logo" src={site.logoUrl} alt="" />
      ) : (
        <span className="sf-brand-mark" aria-hidden>
          {storefrontInitials(site.name)}
        </span>
      )}
      <span className="sf-brand-name">{site.name}</span>
    </>
  );
}
