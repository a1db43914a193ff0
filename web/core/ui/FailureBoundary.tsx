import { Component, type ErrorInfo, type ReactNode } from 'react';

interface FailureBoundaryProps {
  children: ReactNode;
  /** What stands in place of the children once they failed; `retry` renders them afresh. */
  fallback: (retry: () => void) => ReactNode;
}

/** Keeps a failing render of an app's screens to that app: the rest of the window stays and shows the fallback. */
export class FailureBoundary extends Component<FailureBoundaryProps, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: Error, info: ErrorInfo) {
    console.error('[QMH] a screen failed to render', error, info.componentStack);
  }

  render() {
    return this.state.failed ? this.props.fallback(() => this.setState({ failed: false })) : this.props.children;
  }
}
