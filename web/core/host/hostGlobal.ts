/** The one object the desktop host injects into its own top frame before any page script runs. */
export interface HostGlobal {
  invoke(name: string, args?: object): Promise<unknown>;
}

declare global {
  interface Window {
    __QMH_HOST__?: HostGlobal;
  }
}
