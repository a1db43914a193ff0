import { Store } from 'lucide-react';

/** What a storefront page shows before the workspace has a site. */
export function NoSiteYet({ loading, title, text, onManageSites }: { loading: boolean; title: string; text: string; onManageSites: () => void }) {
  return (
    <div className="sites-welcome">
      <Store size={28} aria-hidden="true" />
      <h2>{loading ? 'Loading sites…' : title}</h2>
      <p>{text}</p>
      {loading ? null : (
        <button type="button" className="commerce-button primary" onClick={onManageSites}>
          Go to Sites
        </button>
      )}
    </div>
  );
}
