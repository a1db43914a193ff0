import { lazy, type ComponentType } from 'react';

export interface LazyComponent<Props> {
  Component: ComponentType<Props>;
  /** Fetches the code ahead of its first showing; the component then renders from the same fetch. */
  prefetch: () => Promise<unknown>;
}

/**
 * A component whose code is its own chunk, fetched the first time it shows or when prefetched. Once
 * the code is in, it renders at once instead of suspending for a turn.
 */
export function lazyComponent<Props extends object>(load: () => Promise<ComponentType<Props>>): LazyComponent<Props> {
  let loaded: ComponentType<Props> | null = null;
  let loading: Promise<ComponentType<Props>> | null = null;
  // A failed fetch is forgotten, so the next showing or prefetch asks again.
  const once = () =>
    (loading ??= load().then(
      (component) => {
        loaded = component;
        return component;
      },
      (failure: unknown) => {
        loading = null;
        throw failure;
      },
    ));
  const Suspending = lazy(() => once().then((component) => ({ default: component })));
  function Component(props: Props) {
    const Loaded = loaded;
    return Loaded ? <Loaded {...props} /> : <Suspending {...props} />;
  }
  return { Component, prefetch: once };
}
