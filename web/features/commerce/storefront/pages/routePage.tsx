import type { ReactElement } from 'react';
import type { StorefrontRoute } from '../model/routes';

/** The page of a route; every other input comes from `useStorefront`. */
export function StorefrontRoutePage({ route }: { route: StorefrontRoute }): ReactElement {
  return <h1>{route.name}</h1>;
}
