import { render, screen } from '@testing-library/react';
import { Suspense, type ComponentType } from 'react';
import { describe, expect, it } from 'vitest';
import { lazyComponent } from './lazyComponent';

const Greeting = ({ name }: { name: string }) => <p>hello {name}</p>;

function showing(Component: ComponentType<{ name: string }>) {
  return render(
    <Suspense fallback={<p>loading</p>}>
      <Component name="Olivia" />
    </Suspense>,
  );
}

describe('lazyComponent', () => {
  it('renders at its first showing, without a fallback, once prefetched', async () => {
    let loads = 0;
    const { Component, prefetch } = lazyComponent(async () => {
      loads += 1;
      return Greeting;
    });
    await prefetch();
    showing(Component);
    expect(screen.getByText('hello Olivia')).toBeTruthy();
    expect(screen.queryByText('loading')).toBeNull();
    expect(loads).toBe(1);
  });

  it('asks for its code again after a failed prefetch, and renders from that answer', async () => {
    const answers: Array<() => Promise<typeof Greeting>> = [() => Promise.reject(new Error('offline')), async () => Greeting];
    const { Component, prefetch } = lazyComponent(() => answers.shift()!());
    await expect(prefetch()).rejects.toThrow('offline');
    showing(Component);
    expect(await screen.findByText('hello Olivia')).toBeTruthy();
    expect(answers).toHaveLength(0);
  });
});
