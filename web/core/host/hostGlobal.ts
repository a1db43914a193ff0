/** The one object the desktop host injects into its own top frame before any page script runs. */
export interface HostGlobal {
  invoke(name: string, args?: object): Promise<unknown>;
  /** Opens a channel for a long operation's messages; its id goes to the host among the arguments. */
  createChannel?(onMessage: (message: unknown) => void): number;
  closeChannel?(id: number): void;
}

declare global {
  interface Window {
    __QMH_HOST__?: HostGlobal;
  }
}
