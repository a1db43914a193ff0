import { useState } from 'react';
import { slugifySiteName, validateSiteSlug } from '../model/siteSlug';

/** What the slug field keeps of typing: lower case, each run of blanks one "-". */
export const typedSlug = (text: string): string => text.toLowerCase().replace(/\s+/g, '-');

/** A name with the slug it derives, until the slug is edited by hand. */
export function useSiteNameSlug(initialName: string, initialSlug = '') {
  const [name, setName] = useState(initialName);
  const [slug, setSlugText] = useState(initialSlug);
  const [edited, setEdited] = useState(initialSlug !== '');
  const effectiveSlug = edited ? slug : name.trim() ? slugifySiteName(name) : '';
  return {
    name,
    setName,
    /** What the slug field shows. */
    slug: effectiveSlug,
    setSlug: (text: string) => {
      setEdited(true);
      setSlugText(typedSlug(text));
    },
    effectiveSlug,
    problem: effectiveSlug ? validateSiteSlug(effectiveSlug) : null,
  };
}
