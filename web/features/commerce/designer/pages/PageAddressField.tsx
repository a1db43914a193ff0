import { useState } from 'react';
import { DesignControl } from '../controls/DesignControl';
import { DesignTextInput } from '../controls/DesignTextInput';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { endsBetweenWords, slugFromAddressEntry } from './pageAddress';

/**
 * The stored address never ends in a hyphen; while the user is typing the field shows the one they just typed,
 * so that "about us" can be typed key by key and still become about-us.
 */
export function PageAddressField({ page, onSlug }: { page: StorefrontContentPage; onSlug: (slug: string) => void }) {
  const [pendingHyphen, setPendingHyphen] = useState(false);
  const home = page.kind === 'home';
  return (
    <DesignControl label="Address" hint={home ? 'The home page always lives at /' : 'Lowercase letters, digits and hyphens.'}>
      <div className="dz-address" onBlur={() => setPendingHyphen(false)}>
        <span aria-hidden="true">/</span>
        <DesignTextInput
          label="Page address"
          value={home ? '' : page.slug + (pendingHyphen ? '-' : '')}
          disabled={home}
          placeholder={home ? undefined : 'about-us'}
          onChange={(entry) => {
            const slug = slugFromAddressEntry(entry);
            setPendingHyphen(endsBetweenWords(entry, slug));
            onSlug(slug);
          }}
        />
      </div>
    </DesignControl>
  );
}
